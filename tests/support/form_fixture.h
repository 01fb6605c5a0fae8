// Shared set-up of the widget tests. A test class derives from
// BoxWatchedTest when its tests may open message boxes, and from FormTest
// when each test also needs the calculator window, opened as the program
// opens it (created, FormCreate run, shown and active) and destroyed after.
// Either way a box that no test expected fails the test it came up in
// instead of hanging it.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include "tests/support/modal_box_watch.h"

namespace test_support {

// The log's text after start is this line and a line break.
inline const QString kPrompt =
    QStringLiteral("カイジジョウの値とジュウドの値を設定して「Calc」ボタンをクリックして下さい");

// Returns false when the window did not become active in time.
bool OpenForm1();
void CloseForm1();

// The widget that holds the controls: positions are relative to it.
QWidget* ClientArea();

class BoxWatchedTest : public QObject {
    Q_OBJECT

public:
    // `box_poll_ms`: see ModalBoxWatch.
    explicit BoxWatchedTest(int box_poll_ms = 10) : watch_(box_poll_ms) {}

protected:
    // Fails the running test with the boxes nobody expected, if any.
    void FailOnUnexpectedBoxes();

    ModalBoxWatch watch_;

private slots:
    void cleanup() { FailOnUnexpectedBoxes(); }
};

class FormTest : public BoxWatchedTest {
    Q_OBJECT

public:
    using BoxWatchedTest::BoxWatchedTest;

private slots:
    void init();
    void cleanup();
};

}  // namespace test_support
