// The floating-point settings come back whenever the platform creates a
// window: a library loaded with a window (here: simulated by flushing
// denormals to zero beforehand) cannot leave its own settings behind.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstdint>

#include "runtime/fpu_control.h"
#include "window/floating_point_watch.h"

namespace {

// What a library built with -ffast-math does as it is loaded: flush to zero
// and denormals are zero on SSE.
void FlushDenormalsToZero() {
    std::uint32_t mxcsr = 0;
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    mxcsr |= 0x8040;
    asm volatile("ldmxcsr %0" : : "m"(mxcsr));
}

}  // namespace

class FloatingPointWatchTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        FlushDenormalsToZero();
        window::KeepFloatingPointSettings(*qApp);
        QVERIFY(rt::FloatingPointDefaultsInForce());
    }
    void cleanup() { rt::SetFloatingPointDefaults(); }

    void newWindowBringsTheSettingsBack() {
        FlushDenormalsToZero();
        QVERIFY(!rt::FloatingPointDefaultsInForce());
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(rt::FloatingPointDefaultsInForce());
    }
};

QTEST_MAIN(FloatingPointWatchTests)
#include "floating_point_watch_tests.moc"
