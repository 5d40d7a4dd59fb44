#pragma once
#include <QString>
#include <stdexcept>

// An error caught by an event handler and shown by ReportError: a number and a description.
// The data layer raises the known database errors with the numbers the windows answer by.
class AppError : public std::runtime_error {
public:
    AppError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), m_number(number), m_description(description) {}
    int number() const { return m_number; }
    const QString& description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};
