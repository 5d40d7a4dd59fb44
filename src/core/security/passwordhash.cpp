#include "core/security/passwordhash.h"
#include "core/data/apperror.h"

#include <sodium.h>

namespace {

// The password bytes, wiped when they go out of scope.
class Secret {
public:
    explicit Secret(const QString& password) : m_bytes(password.toLower().toUtf8()) {}
    ~Secret() { sodium_memzero(m_bytes.data(), static_cast<size_t>(m_bytes.size())); }
    const char* data() const { return m_bytes.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

void InitSodium() {
    if (sodium_init() < 0)
        throw AppError(7, "Out of memory");
}

} // namespace

QString HashPassword(const QString& password) {
    InitSodium();
    const Secret secret(password);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, secret.data(), secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw AppError(7, "Out of memory");
    return QString::fromLatin1(hash);
}

bool VerifyPassword(const QString& hash, const QString& password) {
    InitSodium();
    const Secret secret(password);
    // Without a hash the password is checked against one made as HashPassword makes them (of
    // random bytes that were thrown away), so that the answer takes the time of a real check.
    static const QByteArray kStandIn =
        "$argon2id$v=19$m=65536,t=2,p=1$eC6HVvhDHMImUh1KXOeTgw$Q/GqPTv4AkaL3BmRxyV9+85Gj/HeaDWcFR76GapPn8M";
    const QByteArray stored = hash.isEmpty() ? kStandIn : hash.toLatin1();
    return crypto_pwhash_str_verify(stored.constData(), secret.data(), secret.size()) == 0 && !hash.isEmpty();
}
