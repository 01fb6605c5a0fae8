// What screen readers are told about the window: roles and names of the
// window and its controls, the log's description, nothing hidden in the
// tree, and the log's text, caret, selection and edits through its
// accessibility interfaces.
#include <QAccessible>
#include <QLabel>
#include "app/tedit.h"
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/main_window.h"
#include "form_fixture.h"

using testing_support::kPrompt;

Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QAccessibleInterface* Log() { return Accessible(Form1->Memo1); }
QAccessibleTextInterface* LogText() { return Log()->textInterface(); }

// Every node below `node` that a screen reader would find hidden.
QStringList HiddenNodes(QAccessibleInterface* node) {
    QStringList hidden;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child->state().invisible) {
            hidden << QStringLiteral("%1 (%2)").arg(child->object()->metaObject()->className(),
                                                    child->object()->objectName());
        }
        hidden << HiddenNodes(child);
    }
    return hidden;
}

}  // namespace

class AccessibilityTests : public testing_support::FormTest {
    Q_OBJECT

private slots:
    void controlsHaveTheirRolesAndNames_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("the window, by its caption") << "Form1" << QAccessible::Window << "Form1";
        QTest::newRow("first label") << "Label1" << QAccessible::StaticText << "カイジジョウ = ";
        QTest::newRow("first field, by its label")
            << "Edit1" << QAccessible::EditableText << "カイジジョウ";
        QTest::newRow("second label") << "Label2" << QAccessible::StaticText << "ジュウド = ";
        QTest::newRow("second field, by its label")
            << "Edit2" << QAccessible::EditableText << "ジュウド";
        QTest::newRow("the log") << "Memo1" << QAccessible::EditableText << "計算結果";
        QTest::newRow("Calc") << "CalcButton" << QAccessible::Button << "Calc";
        QTest::newRow("Close") << "Button2" << QAccessible::Button << "Close";
    }
    void controlsHaveTheirRolesAndNames() {
        QFETCH(QString, object);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QObject* found = object == Form1->objectName() ? Form1 : Form1->findChild<QObject*>(object);
        QVERIFY(found != nullptr);
        QAccessibleInterface* accessible = Accessible(found);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    void fieldsAreLabelledByTheirLabels() {
        const QList<std::pair<TEdit*, QLabel*>> pairs = {{Form1->Edit1, Form1->Label1},
                                                             {Form1->Edit2, Form1->Label2}};
        for (const auto& [field, label] : pairs) {
            // Qt names the relation from the other side: the label is the
            // field's Label.
            const auto relations = Accessible(field)->relations(QAccessible::Label);
            QCOMPARE(relations.size(), 1);
            QCOMPARE(relations.first().first->object(), label);
        }
    }

    void logSaysItHoldsTheResults() {
        QCOMPARE(Log()->text(QAccessible::Description),
                 QStringLiteral("「Calc」ボタンを押すたびに計算結果が一行ずつ追加されます"));
        const QAccessible::State state = Log()->state();
        QVERIFY(state.multiLine);
        QVERIFY(state.editable);
        QVERIFY(!state.readOnly);
    }

    // The log never shows scroll bars; neither does the window at its own
    // size. A reader must not announce them.
    void nothingHiddenIsInTheTree() {
        QCOMPARE(Log()->childCount(), 0);
        const QStringList hidden = HiddenNodes(Accessible(Form1));
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(u", ")));
    }

    // The error box keeps Qt's own role: only plain top-level widgets are
    // made windows.
    void messageBoxIsNoPlainWindow() {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Chisq-test"), QStringLiteral("x"));
        QVERIFY(Accessible(&box)->role() != QAccessible::Window);
    }

    void logTextFollowsTheWidget() {
        Form1->Edit1->setText(QStringLiteral("3.841459"));
        Form1->Edit2->setText(QStringLiteral("1"));
        QTest::mouseClick(Form1->CalcButton, Qt::LeftButton);
        const QString shown = Form1->Memo1->toPlainText();
        QCOMPARE(shown,
                 kPrompt + QStringLiteral("\nProb(カイジジョウ <=3.8415) =0.950     df = 1\n"));

        QAccessibleTextInterface* text = LogText();
        QVERIFY(text != nullptr);
        QCOMPARE(text->characterCount(), shown.size());
        QCOMPARE(text->text(0, text->characterCount()), shown);
        QCOMPARE(text->text(kPrompt.size() + 1, kPrompt.size() + 5), QStringLiteral("Prob"));
        QCOMPARE(Log()->text(QAccessible::Value), shown);
        // The caret stands after the appended line, as on screen.
        QCOMPARE(text->cursorPosition(), shown.size());
    }

    void caretAndSelectionGoBothWays() {
        QAccessibleTextInterface* text = LogText();
        QPlainTextEdit* log = Form1->Memo1;
        text->setSelection(0, 2, 6);
        QCOMPARE(log->textCursor().selectedText(), kPrompt.mid(2, 4));
        QCOMPARE(text->selectionCount(), 1);
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(2, 6));

        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);
        QVERIFY(!log->textCursor().hasSelection());

        text->setCursorPosition(3);
        QCOMPARE(log->textCursor().position(), 3);
        // Beyond the end: the caret stops at the end.
        text->setCursorPosition(100000);
        QCOMPARE(log->textCursor().position(), text->characterCount());
    }

    void editsReachTheLogUnlessItIsReadOnly() {
        QAccessibleEditableTextInterface* editable = Log()->editableTextInterface();
        QVERIFY(editable != nullptr);
        QPlainTextEdit* log = Form1->Memo1;
        const int end = LogText()->characterCount();
        editable->insertText(end, QStringLiteral("note"));
        QCOMPARE(log->toPlainText(), kPrompt + QStringLiteral("\nnote"));
        editable->replaceText(end, end + 4, QStringLiteral("memo"));
        QCOMPARE(log->toPlainText(), kPrompt + QStringLiteral("\nmemo"));
        editable->deleteText(end - 1, end + 4);
        QCOMPARE(log->toPlainText(), kPrompt);

        log->setReadOnly(true);
        QVERIFY(Log()->state().readOnly);
        QVERIFY(!Log()->state().editable);
        editable->insertText(0, QStringLiteral("x"));
        QCOMPARE(log->toPlainText(), kPrompt);
    }

    // A reader points at characters on screen and asks what is under the
    // pointer: both answers must agree.
    void characterPlacesAndPointsAgree() {
        QAccessibleTextInterface* text = LogText();
        for (const int offset : {0, 6, int(kPrompt.size()) - 1}) {
            const QRect place = text->characterRect(offset);
            QVERIFY2(!place.isEmpty(), qPrintable(QString::number(offset)));
            QCOMPARE(text->offsetAtPoint(place.center()), offset);
        }
        QCOMPARE(text->characterRect(text->characterCount()), QRect());
        QCOMPARE(text->offsetAtPoint(Form1->CalcButton->mapToGlobal(QPoint(2, 2))), -1);
    }
};

QTEST_MAIN(AccessibilityTests)
#include "accessibility_tests.moc"
