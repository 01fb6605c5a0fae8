// The application title, the error box's caption, from the executable's
// path: the name after the last "/" (the title's own rule:
// tests/form/application_title_test.cpp).
#include <QTest>

#include "window/application_title.h"

// The rule shown by the rows: cut after the last "/", cut at the first dot, then lower the case of
// everything after the first character. That first character stays as it is, so "chisq-calc" keeps
// its small c.
class ApplicationTitleTests : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void titleFromExecutableName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("installed") << "/usr/bin/chisq-calc" << "chisq-calc";
        QTest::newRow("upper case with extension") << "/opt/x/SAMPLE.EXE" << "Sample";
        QTest::newRow("first dot ends it") << "/tmp/my.tool.exe" << "my";
        // Only dots after the last "/" count: the folder goes first, leaving CALC. Cutting at the
        // first dot of the whole path would leave "/a".
        QTest::newRow("dot in a folder name") << "/a.b/CALC" << "Calc";
        QTest::newRow("no folder") << "Chisq-Calc" << "Chisq-calc";
        // The first dot is the name's first character, so nothing remains.
        QTest::newRow("hidden file") << "/home/u/.calc" << "";
        QTest::newRow("backslash is a name character here") << "/bin/A\\B" << "A\\b";
    }
    // clang-format on
    void titleFromExecutableName() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(window::ApplicationTitleFromPath(path), title);
    }

    void installedTitleComesFromThisExecutable() {
        window::InstallApplicationTitle();
        QCOMPARE(window::ApplicationTitle(), QStringLiteral("application_title_tests"));
    }
};

QTEST_GUILESS_MAIN(ApplicationTitleTests)
#include "application_title_tests.moc"
