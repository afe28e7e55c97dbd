// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named figures, as a worker process hands them to the driver: one
// "name value" line each on standard output. Numbers are written and read in
// Qt's C-locale form, whatever the user's locale.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace bench {

class Results {
public:
    void Set(const QString& Name, double Value) { FValues.insert(Name, Value); }
    // NaN when the figure is missing.
    double Get(const QString& Name) const;
    bool Has(const QString& Name) const { return FValues.contains(Name); }
    QStringList Names() const { return FValues.keys(); }

    QByteArray ToText() const;
    static Results FromText(const QByteArray& Text);

    // Copies every figure of Other, each name prefixed.
    void Merge(const QString& Prefix, const Results& Other);

private:
    QMap<QString, double> FValues;
};

// Writes the text to standard output at once.
void WriteOut(const QByteArray& Text);

} // namespace bench
