/*
 * Creates and shows Form1 before each test of FormTest and destroys it afterwards, so no test
 * inherits another's texts or focus.
 */
#include "form_fixture.h"

#include <QTest>

#include "app/main_window.h"
#include "app/tedit.h"

namespace testing_support {

bool OpenForm1() {
    app::CreateForm1();
    Form1->show();
    return QTest::qWaitForWindowActive(Form1);
}

void CloseForm1() { app::DestroyForm1(); }

QWidget* ClientArea() { return Form1->Edit1->parentWidget(); }

void BoxWatchedTest::FailOnUnexpectedBoxes() {
    const QString unexpected = watch_.TakeUnexpected();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
}

void FormTest::init() { QVERIFY(OpenForm1()); }

// The window goes first, so a box raised while closing is reported too.
void FormTest::cleanup() {
    CloseForm1();
    FailOnUnexpectedBoxes();
}

}  // namespace testing_support
