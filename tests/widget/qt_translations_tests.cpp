// Qt's own texts in the window: the fields' context menu, the log's menu
// and the error box's button, in the session's language once Qt's
// translations are installed as the program installs them. Run twice: in a
// Japanese session (CHISQ_EXPECTED_LANGUAGE=ja) and in an English one (en),
// where nothing may change.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "field/tedit.h"
#include "tests/support/form_fixture.h"
#include "window/main_window.h"
#include "window/qt_translations.h"

namespace {

struct MenuEntry {
    const char16_t* english;
    const char16_t* japanese;
};

// The fields' menu, entry by entry, separators left out.
const MenuEntry kFieldMenu[] = {
    {u"&Undo", u"元に戻す(&U)"},      {u"&Redo", u"やり直す(&R)"},  {u"Cu&t", u"切り取り(&T)"},
    {u"&Copy", u"コピー(&C)"},        {u"&Paste", u"貼り付け(&P)"}, {u"Delete", u"削除"},
    {u"Select All", u"すべてを選択"},
};

bool JapaneseExpected() { return qEnvironmentVariable("CHISQ_EXPECTED_LANGUAGE") == u"ja"; }

QString Expected(const MenuEntry& entry) {
    return QString::fromUtf16(JapaneseExpected() ? entry.japanese : entry.english);
}

// The entries' texts without the shortcut that follows a tab.
QStringList Entries(const QMenu& menu) {
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) entries.append(action->text().section(u'\t', 0, 0));
    }
    return entries;
}

// The menu a right click on `field` opens.
std::unique_ptr<QMenu> OpenedMenu(TEdit* field) {
    const QPoint at = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
    auto* menu = field->findChild<QMenu*>();
    if (menu != nullptr) menu->close();
    return std::unique_ptr<QMenu>(menu);
}

}  // namespace

class QtTranslationsTests : public test_support::FormTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Installed exactly where a translation exists for the session.
        QCOMPARE(window::InstallQtTranslations(*qApp), JapaneseExpected());
    }

    void fieldMenusSpeakTheSessionsLanguage() {
        QStringList expected;
        for (const MenuEntry& entry : kFieldMenu) expected.append(Expected(entry));
        for (TEdit* field : {Form1->Edit1, Form1->Edit2}) {
            const std::unique_ptr<QMenu> menu = OpenedMenu(field);
            QVERIFY(menu);
            QCOMPARE(Entries(*menu), expected);
        }
    }

    // The log is Qt's own editor: its menu and the field's say the same.
    void logMenuSaysWhatTheFieldsSay() {
        const std::unique_ptr<QMenu> menu(Form1->Memo1->createStandardContextMenu());
        const QStringList entries = Entries(*menu);
        QVERIFY(!entries.isEmpty());
        QCOMPARE(entries.first(), Expected(kFieldMenu[0]));
        QVERIFY(entries.contains(Expected(kFieldMenu[6])));
    }

    // Qt's Japanese for the standard button is "OK" too; the box's copy
    // (Ctrl+C) quotes it, so it must stay as it is.
    void errorBoxButtonStaysOk() {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("chisq-calc"), QStringLiteral("x"),
                        QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    }
};

QTEST_MAIN(QtTranslationsTests)
#include "qt_translations_tests.moc"
