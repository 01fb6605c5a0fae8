// The font of the boxes and menus in a Japanese session (run under
// ja_JP.UTF-8), where fontconfig's sans-serif is the monospaced IPAGothic:
// once the window is created they use the window's proportional fallback.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include "tests/support/form_fixture.h"
#include "window/main_window.h"

namespace {

// Typewritten: "i" as wide as "m". IPAGothic's fontconfig spacing is "dual"
// (Latin half as wide as kana), which Qt does not count as fixed pitch.
bool Typewritten(const QFont& font) {
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(u'i') == metrics.horizontalAdvance(u'm');
}

// Family names as the session names them: in Japanese, IPAPGothic is
// "IPA Pゴシック".
QString SessionName(const QString& family) { return QFontInfo(QFont(family)).family(); }

}  // namespace

class ApplicationFontTests : public QObject {
    Q_OBJECT

private slots:
    void sessionIsJapaneseWithATypewriterDefault() {
        QCOMPARE(QLocale::system().language(), QLocale::Japanese);
        // The platform's font before the window exists: what the boxes had.
        const QFont platform = QApplication::font();
        QCOMPARE(QFontInfo(platform).family(), SessionName(QStringLiteral("IPAGothic")));
        QVERIFY(Typewritten(platform));
    }

    void boxesAndMenusTakeTheProportionalGothic() {
        const int point_size = QApplication::font().pointSize();
        QVERIFY(test_support::OpenForm1());
        const QString proportional = SessionName(QStringLiteral("IPAPGothic"));
        QCOMPARE(QFontInfo(QApplication::font()).family(), proportional);
        QVERIFY(!Typewritten(QApplication::font()));
        QCOMPARE(QApplication::font().pointSize(), point_size);

        QMessageBox box(QMessageBox::Critical, QStringLiteral("chisq-calc"),
                        QStringLiteral("'カイ' is not a valid floating point value."));
        QCOMPARE(QFontInfo(box.font()).family(), proportional);
        // The log's own menu, as a right click opens it.
        QMenu* menu = Form1->Memo1->createStandardContextMenu();
        const QString menu_family = QFontInfo(menu->font()).family();
        delete menu;
        QCOMPARE(menu_family, proportional);
        test_support::CloseForm1();
    }
};

QTEST_MAIN(ApplicationFontTests)
#include "application_font_tests.moc"
