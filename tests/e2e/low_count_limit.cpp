// Linked into a copy of chisq-calc that only the end-to-end tests use: its
// "Calc" runs the integrator with a count limit of 2, which the truncation
// search passes at once, so that the iteration-limit failure of the real
// program (its message on standard output and the end of the program, or
// "I/O error 105" without a usable standard output) can be driven from
// outside. Everything else is the program as shipped, main included.
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

#include "chisq/de_integrate.h"
#include "chisq/density.h"
#include "window/error_display.h"
#include "window/main_window.h"

namespace {

void CalcReachesTheIterationLimit() {
    // Runs as the application is constructed; the window exists once the
    // event loop runs.
    QTimer::singleShot(0, [] {
        QObject::disconnect(Form1->CalcButton, &QPushButton::clicked, Form1, nullptr);
        QObject::connect(Form1->CalcButton, &QPushButton::clicked, Form1, [] {
            window::RunReportingErrors([] {
                chisq::SetDegreesOfFreedom(1);
                chisq::DEIntegrate(0.0, 3.841459, nullptr, 2);
            });
        });
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(CalcReachesTheIterationLimit)
