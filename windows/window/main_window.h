// The calculator's one window: two fields for the chi-square value and the
// degrees of freedom, a log of results and the "Calc" and "Close" buttons,
// made of the system's own controls.
#pragma once

#include <windows.h>

class TForm1 {
public:
    // The window and its controls, in the order they are declared and
    // created (the fields, log and buttons in tab order).
    HWND Handle = nullptr;
    HWND Label1 = nullptr;
    HWND Edit1 = nullptr;
    HWND Label2 = nullptr;
    HWND Edit2 = nullptr;
    HWND Memo1 = nullptr;
    HWND CalcButton = nullptr;
    HWND Button2 = nullptr;

    // "Close": ends the program.
    void Button2Click();
    // Runs once after construction: empty fields, the prompt in the log.
    void FormCreate();
    // "Calc": one calculation on the two fields, its line into the log.
    void CalcButtonClick();
};

// The single window; set by CreateForm1, cleared by DestroyForm1.
extern TForm1* Form1;

namespace window {

// Creates Form1 with its controls at their designed places, hidden, and
// runs FormCreate; an error there is shown and start-up goes on.
void CreateForm1(HINSTANCE instance);
void DestroyForm1();

}  // namespace window
