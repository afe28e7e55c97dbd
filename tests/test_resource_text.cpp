// SPDX-License-Identifier: GPL-3.0-or-later
// The information window's texts as the program reads them from its
// resources: a text the build left out is a fault that shows, not an empty
// page.

#include "infos/resource_text.h"
#include "toolkit/errors.h"

#include <QtTest>

class TestResourceText : public QObject {
    Q_OBJECT

private slots:
    void readsAShippedTextAsUtf8();
    void aMissingResourceRaisesNamingIt();
};

void TestResourceText::readsAShippedTextAsUtf8()
{
    const QString text = ResourceText(QStringLiteral(":/texts/about.txt"));
    QVERIFY2(text.startsWith(QStringLiteral("     Представим себе, что")), qPrintable(text.left(40)));
}

void TestResourceText::aMissingResourceRaisesNamingIt()
{
    const QString path = QStringLiteral(":/texts/missing.txt");
    QString message;
    try {
        ResourceText(path);
    } catch (const tk::Exception& error) {
        message = error.Message();
    }
    QVERIFY2(message.contains(path), qPrintable(message));
}

QTEST_MAIN(TestResourceText)
#include "test_resource_text.moc"
