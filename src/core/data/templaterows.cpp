/*
 * Builds the starting rows of the lookup tables from a folder of NIBRS code files and from lists
 * held in the code. A typical builder reads the codes of one file, splits the NIBRS code out of
 * the description where the file embeds it, fits the text to its column and appends a row. The
 * values of a row must stand in the order of the column names given at the top of its builder. The
 * crimes are built before the losses, which are derived from them. A file that cannot be opened or
 * a text that cannot be fitted throws an AppError, so the caller gets the whole list or none of
 * it.
 */
#include "core/data/templaterows.h"
#include "core/data/apperror.h"
#include "core/data/maintenance.h"
#include "core/data/storedcodes.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>

namespace {

// Holds either a line as read from a file or, after SplitNibrsCode, the NIBRS code and text found
// inside a description.
struct Code {
    QString code;
    QString description;
};

QStringList SplitCsvLine(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar ch = line.at(i);
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote character; this test must come
            // before the one that closes the field.
            if (ch == '"' && i + 1 < line.size() && line.at(i + 1) == '"') {
                field += '"';
                // Steps over the second quote of the pair, which would otherwise close the field.
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                field += ch;
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ',') {
            fields.append(field);
            field.clear();
        } else {
            field += ch;
        }
    }
    // The last field has no comma after it. An empty line therefore gives one empty field, not an
    // empty list.
    fields.append(field);
    return fields;
}

// The codes of a NIBRS code table: its first three lines name the element, describe it and head
// the columns; each further line is a code and its description.
QList<Code> ReadCodes(const QString& folder, const QString& element) {
    QFile file(folder + "/" + element + ".csv");
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(53, "File not found: " + file.fileName());
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    QList<Code> codes;
    // Starts behind the three heading lines; a file with no more than those gives an empty list
    // without an error.
    for (int i = 3; i < lines.size(); ++i) {
        // Trimming also removes the carriage return that a CRLF file leaves after the split at the
        // line feed.
        const QStringList fields = SplitCsvLine(lines.at(i).trimmed());
        // Skips blank lines, such as the one after a final line break, and lines without a code.
        if (fields.size() < 2 || fields.at(0).isEmpty())
            continue;
        // Runs of white space become one space and a space after a slash is dropped, so "Race/
        // Ethnicity" becomes "Race/Ethnicity". This happens before the lengths are measured in
        // Fit.
        QString description = fields.at(1).simplified();
        description.replace("/ ", "/");
        codes.append({fields.at(0), description});
    }
    return codes;
}

// If a code occurs twice, its later description replaces the earlier one.
QHash<QString, QString> CodeMap(const QList<Code>& codes) {
    QHash<QString, QString> map;
    for (const Code& c : codes)
        map.insert(c.code, c.description);
    return map;
}

// Descriptions of the form "NIBRS CODE: 13 | Anti-Asian" give the NIBRS code and its text.
Code SplitNibrsCode(const QString& description) {
    static const QRegularExpression form(R"(^NIBRS CODE:\s*(\S+)\s*\|\s*(.*)$)");
    const auto m = form.match(description);
    // A description in another form stops the build, since no code could be exported for it.
    if (!m.hasMatch())
        throw AppError(13, "Not a NIBRS code description: " + description);
    return {m.captured(1), m.captured(2)};
}

// A text that fits its column: as published, else without a closing remark in parentheses, else
// the short form given for it. Anything longer is an error of the data, never cut.
QString Fit(const QString& text, int size, const QString& shortForm = {}) {
    // The size is inclusive: a text of exactly `size` characters is kept whole.
    if (text.size() <= size)
        return text;
    QString shorter = text;
    // Removes one closing group and the space before it: "Club (private)" becomes "Club". Nested
    // parentheses do not match and leave the text as it is.
    shorter.remove(QRegularExpression(R"(\s*\([^()]*\)$)"));
    if (shorter.size() <= size)
        return shorter;
    // The short form comes last, so it is used only when the text without its remark is still too
    // long. A short form that exceeds the column itself is passed over and the error follows.
    if (!shortForm.isEmpty() && shortForm.size() <= size)
        return shortForm;
    throw AppError(kErrTextTooLong, QString("The text \"%1\" does not fit in %2 characters.").arg(text).arg(size));
}

TemplateTable Activities(const QString& folder) {
    TemplateTable t{"tblTypeActivity", {"Code", "Description", "ExportCode"}, {}};
    // Code is a running number from 1 in file order, while ExportCode keeps the file's code.
    // Reordering the file would therefore renumber the activities.
    int code = 0;
    for (const Code& c : ReadCodes(folder, "CriminalActivityCategoryCode"))
        t.rows.append({++code, Fit(c.description, 40), c.code});
    return t;
}

TemplateTable Biases(const QString& folder) {
    // Short forms of the texts that exceed the NIBRS text (35) and the description (30).
    static const QHash<QString, QPair<QString, QString>> shortForms = {
        {"13", {"Anti-American Indian/Alaskan Native", "Anti-Am. Indian/Alaskan Native"}},
        {"16", {"Anti-Native Hawaiian/Pac. Islander", "Anti-Native Hawaiian/Pac. Isl."}},
        {"33", {"Anti-Other Race/Ethnicity/Ancestry", "Anti-Other Race/Ethnicity"}},
        {"43", {"Anti-LGBT (Mixed Group)", "Anti-LGBT (Mixed Group)"}},
    };
    TemplateTable t{"tblTypeBias", {"Code", "Description", "ExportCode", "NIBRSDescription"}, {}};
    for (const Code& c : ReadCodes(folder, "OffenseFactorBiasMotivationCode")) {
        // The file's own code in c.code is dropped; the number and the text both come from the
        // description.
        const Code nibrs = SplitNibrsCode(c.description);
        // A code without an entry gives a pair of empty strings, which Fit treats as no short
        // form.
        const auto forms = shortForms.value(nibrs.code);
        // The same text is fitted twice, to 30 characters with the second short form and to 35
        // with the first. For code 33 these have 25 and 34 characters.
        t.rows.append({nibrs.code.toInt(), Fit(nibrs.description, 30, forms.second), nibrs.code,
                       Fit(nibrs.description, 35, forms.first)});
    }
    // Compares Code as a number, so the rows end up in NIBRS order whatever the order of the file.
    std::sort(t.rows.begin(), t.rows.end(), [](const auto& a, const auto& b) { return a[0].toInt() < b[0].toInt(); });
    return t;
}

// The aggravated assault and homicide circumstances by offense: 01 to 10 for murder (09A) and
// aggravated assault (13A, without mercy killing), 20 and 21 for justifiable homicide (09C), 30 to
// 34 for negligent manslaughter (09B).
TemplateTable Circumstances(const QString& folder) {
    TemplateTable t{"tblTypeCircumstance", {"OffenseCode", "Code", "Description"}, {}};
    const QList<Code> codes = ReadCodes(folder, "VictimAggravatedAssaultHomicide");
    // Adds the codes that pass the test `belongs` under one offense, so a code may appear under
    // several offenses: 7 goes to 09A but not to 13A. The test sees the number, the row keeps the
    // code as text. Codes must be numeric, because toInt gives 0 for other text and 0 passes n <=
    // 10.
    auto add = [&](const QString& offense, auto belongs) {
        for (const Code& c : codes) {
            if (belongs(c.code.toInt()))
                t.rows.append({offense, c.code, Fit(c.description, 50)});
        }
    };
    add("09A", [](int n) { return n <= 10; });
    add("09B", [](int n) { return n >= 30 && n <= 34; });
    add("09C", [](int n) { return n == 20 || n == 21; });
    add("13A", [](int n) { return n <= 10 && n != 7; });
    return t;
}

TemplateTable ExtraCircumstances(const QString& folder) {
    TemplateTable t{"tblTypeCircumstanceExtra", {"OffenseCode", "Code", "Description"}, {}};
    // These factors are all filed under 09C, the offense code of justifiable homicide in
    // Circumstances.
    for (const Code& c : ReadCodes(folder, "VictimJustifiableHomicideFactor"))
        t.rows.append({"09C", c.code, Fit(c.description, 80)});
    return t;
}

// The offense codes with the NIBRS classification of each: the category of a family of codes
// (a code alone is its own category), the group (B for the 90 codes, else A), what the offense is
// against, and which details its report asks for: the criminal activity or gang information, the
// weapon or force, the property, and the victim's relationship to the offenders.
TemplateTable Crimes(const QString& folder) {
    // Keyed by the first two characters of an offense code: 23A to 23H all find "23".
    static const QHash<QString, QString> families = {
        {"09", "Homicide Offenses"},      {"11", "Sex Offenses"},      {"13", "Assault Offenses"},
        {"23", "Larceny/Theft Offenses"}, {"26", "Fraud Offenses"},    {"35", "Drug/Narcotic Offenses"},
        {"36", "Sex Offenses"},           {"39", "Gambling Offenses"}, {"40", "Prostitution Offenses"},
        {"64", "Human Trafficking"},
    };
    static const QStringList person = {"09A", "09B", "100", "11A", "11B", "11C", "11D",
                                       "13A", "13B", "13C", "36A", "36B", "64A", "64B"};
    // Decides what the offense is against, not whether property details are asked for;
    // `propertyDetail` does that. The lists differ: 90A is here but asks for no details, while 100
    // is against a person and 35A against society, yet both ask for them.
    static const QStringList property = {"120", "200", "210", "220", "23A", "23B", "23C", "23D", "23E",
                                         "23F", "23G", "23H", "240", "250", "26A", "26B", "26C", "26D",
                                         "26E", "26F", "26G", "270", "280", "290", "510", "90A"};
    static const QStringList activity = {"09A", "09B", "100", "11A", "11B", "11C", "11D", "120", "13A", "13B",
                                         "13C", "250", "280", "35A", "35B", "39C", "370", "520", "720"};
    static const QStringList weapon = {"09A", "09B", "09C", "100", "11A", "11B", "11C", "11D",
                                       "120", "13A", "13B", "210", "520", "64A", "64B"};
    // Also decides which offenses get rows in Losses. A code added here needs an entry in the
    // `completed` list there, or it would get rows for attempts alone.
    static const QStringList propertyDetail = {
        "100", "120", "200", "210", "220", "23A", "23B", "23C", "23D", "23E", "23F", "23G", "23H", "240", "250", "26A",
        "26B", "26C", "26D", "26E", "26F", "26G", "270", "280", "290", "35A", "35B", "39A", "39B", "39C", "39D", "510"};
    static const QStringList relationship = {"09A", "09B", "09C", "100", "11A", "11B", "11C", "11D",
                                             "120", "13A", "13B", "13C", "36A", "36B", "64A", "64B"};
    TemplateTable t{"tblTypeCrime",
                    {"SortOrder", "Code", "CrimeCategory", "Offense", "Group", "InfoType", "InfoWeapon", "InfoProperty",
                     "CrimeAgainst", "VictimRelationship"},
                    {}};
    int sortOrder = 0;
    for (const Code& c : ReadCodes(folder, "OffenseCode")) {
        const QString offense = Fit(c.description, 45);
        // 200 has no family under "20", so its category is its own offense text, already fitted to
        // 45 characters.
        const QString category = families.value(c.code.left(2), offense);
        // Stays for a code that none of the tests below matches, such as 35A or 720.
        QString against = "Society";
        if (c.code == "09C")
            against = "Not a crime";
        else if (c.code == "90Z")
            against = "Person, Property, Society";
        else if (person.contains(c.code))
            against = "Person";
        else if (property.contains(c.code))
            against = "Property";
        // The values follow the column list above one for one. SortOrder is the position in the
        // file, and the yes/no values come from looking up the whole code in the lists.
        t.rows.append({++sortOrder, c.code, Fit(category, 45), offense, c.code.startsWith("90") ? "B" : "A",
                       activity.contains(c.code), weapon.contains(c.code), propertyDetail.contains(c.code),
                       Fit(against, 25), relationship.contains(c.code)});
    }
    return t;
}

// The loss types that a property item of an offense may have, by the offense's code and whether it
// was attempted or completed: an attempt leaves the property untouched or its fate unknown; a
// completed offense has the outcomes that its kind allows.
TemplateTable Losses(const QString& folder, const TemplateTable& crimes) {
    // No offense stands in two entries, so a completed offense gets one set of loss types and no
    // duplicate rows. The numbers are NIBRS item status codes and must exist in the status file.
    static const QList<QPair<QStringList, QList<int>>> completed = {
        {{"280"}, {1, 5}},
        {{"100", "220", "510"}, {1, 5, 7, 8}},
        {{"35A", "35B"}, {1, 6}},
        {{"200"}, {2}},
        {{"250"}, {3, 5, 6}},
        {{"290"}, {4}},
        {{"120", "210", "23A", "23B", "23C", "23D", "23E", "23F", "23G", "23H", "240", "26A", "26B", "26C", "26D",
          "26E", "26F", "26G", "270"},
         {5, 7}},
        {{"39A", "39B", "39C", "39D"}, {6}},
    };
    QHash<int, QString> statuses;
    for (const Code& c : ReadCodes(folder, "ItemStatusCode")) {
        const Code nibrs = SplitNibrsCode(c.description);
        // Keyed by the NIBRS number from the description, not by the file's own code, to match the
        // numbers in `completed`.
        statuses.insert(nibrs.code.toInt(), Fit(nibrs.description, 20));
    }
    // The positions are found by column name, so the columns of Crimes may be reordered; renaming
    // one of these two needs the same change here.
    const int code = int(crimes.columns.indexOf("Code"));
    const int infoProperty = int(crimes.columns.indexOf("InfoProperty"));
    TemplateTable t{"tblTypeLoss", {"Code", "AC", "LossType", "Description"}, {}};
    for (const QVariantList& crime : crimes.rows) {
        // Offenses that ask for no property details get no loss rows at all.
        if (!crime.at(infoProperty).toBool())
            continue;
        const QString offense = crime.at(code).toString();
        const auto add = [&](const QString& ac, const QList<int>& types) {
            for (int type : types) {
                // Without this check an unknown number would give a row with an empty description.
                if (!statuses.contains(type))
                    throw AppError(13, "No NIBRS item status " + QString::number(type));
                t.rows.append({offense, ac, type, statuses.value(type)});
            }
        };
        // Every offense that reaches this point gets these two rows for attempts. 220, for
        // example, gets A with 1 and 8, then C with 1, 5, 7 and 8: six rows.
        add("A", {1, 8});
        for (const auto& [offenses, types] : completed)
            if (offenses.contains(offense))
                add("C", types);
    }
    return t;
}

TemplateTable Drugs(const QString& folder) {
    TemplateTable t{"tblTypeDrug", {"Code", "Description"}, {}};
    // Here the file's code is stored unchanged as the key of the row.
    for (const Code& c : ReadCodes(folder, "DrugCategoryCode"))
        t.rows.append({c.code, Fit(c.description, 30)});
    return t;
}

// The program's location codes (those of the printed report's location boxes) with the NIBRS
// location type each is reported as.
TemplateTable Locations(const QString& folder) {
    // The position in this list becomes the Code, from 1, so an entry inserted in the middle would
    // shift the codes of all that follow. An export code may repeat: 22 occurs twice and 25 four
    // times, so a NIBRS code does not lead back to one location.
    static const QList<QPair<QString, QString>> locations = {
        {"Exchange/Dept/Discount Store", "08"},
        {"School (Elem,High)/College", "22"},
        {"NCO Club/Officer Club/Bar", "03"},
        {"Government/Public Building", "11"},
        {"BOQ/CBQ/Lodge/Hotel", "14"},
        {"Package/Liquor Store", "17"},
        {"Shoppette/Convenience Store", "07"},
        {"Corrections Facility/Jail/Prison", "15"},
        {"Air/Bus/Train Terminal", "01"},
        {"Training/Service School", "22"},
        {"Training Area/Field/Woods", "10"},
        {"Highway/Road/Alley/Sidewalk", "13"},
        {"Commissary/Grocery Store", "12"},
        {"Chapel/Church/Synagogue", "04"},
        {"Commercial/Office Building", "05"},
        {"Recreation Area/Park", "50"},
        {"Rental/Storage Facility", "19"},
        {"Lake/Waterway/Ocean", "16"},
        {"Construction Site", "06"},
        {"Hospital/Clinic", "09"},
        {"Child Care Facility", "44"},
        {"Specialty Store/Concessionaire", "24"},
        {"Quarters/Barracks/Residence Berthing", "20"},
        {"Motor Pool/Parking Lot/Garage", "18"},
        {"Dining Facility/Restaurant", "21"},
        {"Bank/Credit Union", "02"},
        {"Service/Gas Station", "23"},
        {"On Board Ship", "25"},
        {"On Board Aircraft", "25"},
        {"Other (Specify)", "25"},
        {"Unknown", "25"},
    };
    // Keyed by NIBRS code and used for NIBRSDescription alone; the text has 32 of the 35
    // characters allowed.
    static const QHash<QString, QString> shortForms = {{"15", "Jail/Prison/Corrections Facility"}};
    // This file's codes are looked up directly as NIBRS codes, without SplitNibrsCode.
    const QHash<QString, QString> nibrs = CodeMap(ReadCodes(folder, "LocationCategoryCode"));
    TemplateTable t{"tblTypeLocation", {"Code", "Description", "ExportCode", "NIBRSDescription"}, {}};
    int code = 0;
    for (const auto& [description, exportCode] : locations) {
        // Checked first because value() would return an empty string for a missing code, and Fit
        // would accept it.
        if (!nibrs.contains(exportCode))
            throw AppError(13, "No NIBRS location " + exportCode);
        t.rows.append(
            {++code, Fit(description, 40), exportCode, Fit(nibrs.value(exportCode), 35, shortForms.value(exportCode))});
    }
    return t;
}

TemplateTable PersonTypes() {
    // The codes come from the PersonType constants, so no file is read. "Offender/Suspect" fills
    // the 16 characters of the column exactly; a longer label would throw.
    const QList<QPair<QString, QString>> types = {
        {PersonType::Complainant, "Complainant"},
        {PersonType::Victim, "Victim"},
        {PersonType::Witness, "Witness"},
        {PersonType::Sponsor, "Sponsor"},
        {PersonType::Offender, "Offender/Suspect"},
        {PersonType::Arrestee, "Arrestee"},
        {PersonType::PoliceOfficer, "Police Officer"},
    };
    TemplateTable t{"tblTypePeople", {"SortOrder", "Type", "Description"}, {}};
    int sortOrder = 0;
    for (const auto& [type, description] : types)
        t.rows.append({++sortOrder, type, Fit(description, 16)});
    return t;
}

// The property description codes of the printed report's property code table.
TemplateTable Properties() {
    // The position gives the code, so the order must stay: Aircraft is 01 and Watercraft, the
    // 39th, is 39. Some names fill the 30 characters exactly, for example "Structures -
    // Public/Commercial".
    static const QStringList names = {"Aircraft",
                                      "Alcohol",
                                      "Automobile",
                                      "Bicycle",
                                      "Bus",
                                      "Clothes/Furs",
                                      "Computer Hard/Software",
                                      "Consumable Goods",
                                      "Credit/Debit Cards",
                                      "Drugs/Narcotics",
                                      "Drug/Narcotic Equipment",
                                      "Farm Equipment",
                                      "Firearms",
                                      "Gambling Equipment",
                                      "Heavy Construction Equip.",
                                      "Household Goods",
                                      "Jewelry/Precious Metals",
                                      "Livestock",
                                      "Merchandise",
                                      "Money",
                                      "Negotiable Instruments",
                                      "Nonnegotiable Instruments",
                                      "Office-Type Equipment",
                                      "Other Motor Vehicles",
                                      "Purse/Handbag/Wallet",
                                      "Radio/TV/VCR",
                                      "Recording - Audio/Visual",
                                      "Recreational Vehicle",
                                      "Structures - Single Occupancy",
                                      "Structures - Other Dwellings",
                                      "Structures - Commercial/Bus.",
                                      "Structures - Industrial/Manuf.",
                                      "Structures - Public/Commercial",
                                      "Structures - Storage",
                                      "Structures - Other",
                                      "Tools - Power/Hand",
                                      "Trucks",
                                      "Vehicle Parts/Accessories",
                                      "Watercraft"};
    TemplateTable t{"tblTypeProperty", {"Code", "Description"}, {}};
    // Padding to two digits keeps the codes in numeric order when they are sorted as text.
    for (int i = 0; i < names.size(); ++i)
        t.rows.append({QString::number(i + 1).rightJustified(2, '0'), Fit(names[i], 30)});
    // These three codes lie outside the running numbers and are added by hand. Naming QVariantList
    // makes the two literals two values of one row.
    t.rows.append(QVariantList{"77", "Other"});
    t.rows.append(QVariantList{"88", "Pending Inventory"});
    t.rows.append(QVariantList{"99", "Special Category"});
    return t;
}

// The relationship codes of the printed report's relationship boxes, in their order, and
// "Victim Was Offender".
TemplateTable Relationships(const QString& folder) {
    // Sets both the choice and the order of the rows; relationships in the file that are not
    // listed here are left out. A code added here needs a description in the map below, since a
    // missing one reads as empty text.
    static const QStringList codes = {"SE", "CS", "PA", "SB", "CH", "GP", "GC", "IL", "SP", "SC", "SS", "OF", "AQ",
                                      "FR", "NE", "BE", "BG", "CF", "HR", "XS", "EE", "ER", "OK", "RU", "ST", "VO"};
    // Exactly 40 characters, the limit used below.
    static const QHash<QString, QString> shortForms = {{"CF", "Victim Was Child of Boyfriend/Girlfriend"}};
    QHash<QString, QString> nibrs;
    for (const Code& c : ReadCodes(folder, "VictimToSubjectRelationshipCode")) {
        const Code split = SplitNibrsCode(c.description);
        // Keyed by the NIBRS code inside the description, because the list above uses those codes.
        nibrs.insert(split.code, split.description);
    }
    // The text for HR is set here; insert would also replace one read from the file. It must come
    // before the rows are built.
    nibrs.insert("HR", "Homosexual Relationship");
    TemplateTable t{"tblTypeRelationship", {"Code", "Description"}, {}};
    for (const QString& code : codes)
        t.rows.append({code, Fit(nibrs.value(code), 40, shortForms.value(code))});
    return t;
}

// The drug quantity units in the order of the printed report: weights, capacities, units.
TemplateTable Units(const QString& folder) {
    // SortOrder follows this list, from 1 for GM to 11 for XX, and units of the file that are not
    // listed get no row. Each code needs its line in the unit file, since a missing one would read
    // as empty text.
    static const QStringList order = {"GM", "KG", "OZ", "LB", "ML", "LT", "FO", "GL", "DU", "NP", "XX"};
    const QHash<QString, QString> units = CodeMap(ReadCodes(folder, "SubstanceUnitCode"));
    TemplateTable t{"tblTypeUnit", {"Code", "Description", "SortOrder"}, {}};
    for (int i = 0; i < order.size(); ++i)
        t.rows.append({order[i], Fit(units.value(order[i]), 20), i + 1});
    return t;
}

TemplateTable Victims(const QString& folder) {
    TemplateTable t{"tblTypeVictim", {"Code", "Description", "ExportCode"}, {}};
    // The same code serves as Code and ExportCode, so no translation is needed between them.
    for (const Code& c : ReadCodes(folder, "VictimCategoryCode"))
        t.rows.append({c.code, Fit(c.description, 25), c.code});
    return t;
}

// The weapon and force codes of offenses (OffenderUsed) and of arrestees (ArmedWith), in code order.
TemplateTable Weapons(const QString& folder) {
    // Merges what two files say about one code; both flags start false, so a code found in one
    // file has just that flag set.
    struct Weapon {
        QString description;
        bool offenderUsed = false;
        bool armedWith = false;
    };
    // QMap keeps its keys sorted, and the running SortOrder below relies on that. A QHash would
    // number the weapons in arbitrary order.
    QMap<QString, Weapon> weapons;
    for (const Code& c : ReadCodes(folder, "ForceCategoryCode")) {
        // The [] operator creates the entry on first use.
        weapons[c.code].description = c.description;
        weapons[c.code].offenderUsed = true;
    }
    for (const Code& c : ReadCodes(folder, "ArresteeArmedWithCode")) {
        // A code found in both files keeps the description from the force file, which is why that
        // file is read first.
        if (weapons[c.code].description.isEmpty())
            weapons[c.code].description = c.description;
        weapons[c.code].armedWith = true;
    }
    TemplateTable t{"tblTypeWeapon", {"SortOrder", "Code", "Description", "OffenderUsed", "ArmedWith"}, {}};
    int sortOrder = 0;
    // Code order comes from the map, so a new code in either file shifts the SortOrder of the
    // codes after it.
    for (auto it = weapons.cbegin(); it != weapons.cend(); ++it)
        t.rows.append({++sortOrder, it.key(), Fit(it->description, 40), it->offenderUsed, it->armedWith});
    return t;
}

TemplateTable Defaults() {
    // One row with the two default heading lines; it needs no code file.
    return {"DEFAULTS", {"CLHEAD1", "CLHEAD2"}, {{"LAW ENFORCEMENT", "COMMUNICATIONS LOG"}}};
}

} // namespace

QList<TemplateTable> TemplateRows(const QString& codeFolder) {
    // Built once and used twice, as a table of the result and as the source of the loss rows, so
    // both agree on the offenses.
    const TemplateTable crimes = Crimes(codeFolder);
    return {Activities(codeFolder),
            Biases(codeFolder),
            Circumstances(codeFolder),
            ExtraCircumstances(codeFolder),
            crimes,
            Losses(codeFolder, crimes),
            Drugs(codeFolder),
            Locations(codeFolder),
            PersonTypes(),
            Properties(),
            Relationships(codeFolder),
            Units(codeFolder),
            Victims(codeFolder),
            Weapons(codeFolder),
            Defaults()};
}
