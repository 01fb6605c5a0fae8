/*
 * Opens the calculator window before each form test, destroys it after, and turns stray message
 * boxes into test failures.
 */
#include "tests/support/form_fixture.h"

#include <QTest>

#include "field/tedit.h"
#include "window/main_window.h"

namespace test_support {

bool OpenForm1() {
    window::CreateForm1();
    Form1->show();
    return QTest::qWaitForWindowActive(Form1);
}

void CloseForm1() { window::DestroyForm1(); }

QWidget* ClientArea() { return Form1->Edit1->parentWidget(); }

void BoxWatchedTest::FailOnUnexpectedBoxes() {
    const QString unexpected = watch_.TakeUnexpected();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
}

void FormTest::init() { QVERIFY(OpenForm1()); }

void FormTest::cleanup() {
    // Closed first, so that a box coming up during destruction still counts against this test.
    CloseForm1();
    FailOnUnexpectedBoxes();
}

}  // namespace test_support
