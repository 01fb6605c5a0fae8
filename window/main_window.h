// The calculator's one window: two fields for the chi-square value and the
// degrees of freedom, a log of results and the "Calc" and "Close" buttons.
#pragma once

#include <QWidget>

class QLabel;
class QObject;
class QPlainTextEdit;
class QPushButton;
class TEdit;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The controls, owned by the window, in tab order among the fields.
    QLabel* Label1;
    TEdit* Edit1;
    QLabel* Label2;
    TEdit* Edit2;
    QPlainTextEdit* Memo1;
    QPushButton* CalcButton;
    QPushButton* Button2;

    // "Close": ends the program.
    void Button2Click(QObject* Sender);
    // Runs once after construction: empty fields, the prompt in the log.
    void FormCreate(QObject* Sender);
    // "Calc": one calculation on the two fields, its line into the log.
    void CalcButtonClick(QObject* Sender);
};

// The single window; set by CreateForm1, cleared by DestroyForm1.
extern TForm1* Form1;

namespace window {

// Gives the application its font (see ApplicationFont), constructs Form1
// and runs FormCreate; an error there is shown and start-up goes on. The
// window is placed and sized but not shown.
void CreateForm1();
void DestroyForm1();

}  // namespace window
