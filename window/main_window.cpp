#include "window/main_window.h"

#include <QApplication>
#include <QByteArray>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QScrollArea>
#include <QVBoxLayout>

#include "command/calculation.h"
#include "field/tedit.h"
#include "form/form_design.h"
#include "window/accessible_interfaces.h"
#include "window/error_display.h"
#include "window/form_text.h"
#include "window/layout_scale.h"
#include "window/log_announcement.h"
#include "window/log_append.h"
#include "window/outer_size.h"
#include "window/window_font.h"
#include "window/window_placement.h"

TForm1* Form1 = nullptr;

namespace {

// The log's name and description for screen readers: it holds the results.
const QString kLogName = QStringLiteral("計算結果");
const QString kLogDescription =
    QStringLiteral("「Calc」ボタンを押すたびに計算結果が一行ずつ追加されます");

// A label as large as its caption; only its corner is designed.
QLabel* MakeLabel(const form::ControlDesign& design, int text_height, QWidget* client) {
    auto* label = new QLabel(window::ToQString(design.caption), client);
    label->setObjectName(window::ToQString(design.name));
    label->setTextFormat(Qt::PlainText);
    label->move(window::ScaleToTextHeight(window::ToQRect(design.designed), text_height).topLeft());
    label->adjustSize();
    return label;
}

// A field named for screen readers by its label, without the " = " that
// only separates the two on screen; the label stays its buddy.
TEdit* MakeField(const form::ControlDesign& design, QLabel* label, int text_height,
                 QWidget* client) {
    auto* field = new TEdit(window::ToQString(design.caption), client);
    field->setObjectName(window::ToQString(design.name));
    field->SetErrorReporter(window::RunReportingErrors);
    label->setBuddy(field);
    QString spoken = label->text();
    if (spoken.endsWith(QLatin1String(" = "))) spoken.chop(3);
    field->setAccessibleName(spoken);
    field->setGeometry(window::ScaleToTextHeight(window::ToQRect(design.designed), text_height));
    return field;
}

QPushButton* MakeButton(const form::ControlDesign& design, int text_height, QWidget* client) {
    auto* button = new QPushButton(window::ToQString(design.caption), client);
    button->setObjectName(window::ToQString(design.name));
    // Enter presses a button only while it has the focus; outside a dialog
    // this is what autoDefault does, and no button is the default.
    button->setAutoDefault(true);
    button->setGeometry(window::ScaleToTextHeight(window::ToQRect(design.designed), text_height));
    return button;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    // Before any control exists: screen readers are to find this window a
    // window, and the log without scroll bars.
    window::InstallAccessibleInterfaces();
    setObjectName(window::ToQString(form::kFormName));
    setWindowTitle(window::ToQString(form::kFormCaption));
    setFont(window::WindowFont(logicalDpiY()));
    const int text_height = QFontInfo(font()).pixelSize();

    // The client area scrolls when the window is smaller than the area its
    // controls cover; the controls keep their places and sizes.
    auto* scroll_area = new QScrollArea(this);
    scroll_area->setFrameShape(QFrame::NoFrame);
    scroll_area->setFocusPolicy(Qt::NoFocus);
    scroll_area->setWidgetResizable(true);
    // Created inside the window so that the labels size themselves in the
    // window's font.
    auto* client = new QWidget(this);

    Label1 = MakeLabel(form::kLabel1, text_height, client);
    Edit1 = MakeField(form::kEdit1, Label1, text_height, client);
    Label2 = MakeLabel(form::kLabel2, text_height, client);
    Edit2 = MakeField(form::kEdit2, Label2, text_height, client);

    Memo1 = new QPlainTextEdit(window::ToQString(form::kMemo1.caption), client);
    Memo1->setObjectName(window::ToQString(form::kMemo1.name));
    Memo1->setGeometry(
        window::ScaleToTextHeight(window::ToQRect(form::kMemo1.designed), text_height));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    Memo1->setAccessibleName(kLogName);
    Memo1->setAccessibleDescription(kLogDescription);

    CalcButton = MakeButton(form::kCalcButton, text_height, client);
    Button2 = MakeButton(form::kButton2, text_height, client);

    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, Memo1);
    QWidget::setTabOrder(Memo1, CalcButton);
    QWidget::setTabOrder(CalcButton, Button2);

    const QRect extent = client->childrenRect();
    client->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
    scroll_area->setWidget(client);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);  // no minimum window size
    layout->addWidget(scroll_area);

    connect(CalcButton, &QPushButton::clicked, this,
            [this] { window::RunReportingErrors([this] { CalcButtonClick(CalcButton); }); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { window::RunReportingErrors([this] { Button2Click(Button2); }); });

    // The designed place and size, unless the screen's free area is too
    // small for them: then inside that area, the client area scrolling.
    const QRect designed = window::ToQRect(form::kFormDesigned);
    const QRect frame = window::FitToArea(designed, window::AvailableAreaAt(designed.topLeft()));
    move(frame.topLeft());
    window::OpenWithOuterSize(*this, frame.size());
}

void TForm1::Button2Click(QObject* /*Sender*/) { close(); }

void TForm1::FormCreate(QObject* /*Sender*/) {
    // Empty with nothing to undo: clear() would be an edit Ctrl+Z takes back.
    Edit1->setText(QString());
    Edit2->setText(QString());
    Memo1->clear();
    window::AppendLine(*Memo1, window::ToQString(form::kPromptLine));
}

void TForm1::CalcButtonClick(QObject* /*Sender*/) {
    // UTF-8 viewed in place: a pasted text of megabytes is not copied again.
    const QByteArray chi = Edit1->text().toUtf8();
    const QByteArray df = Edit2->text().toUtf8();
    const std::string line = command::Calculate(std::string_view(chi.constData(), chi.size()),
                                                std::string_view(df.constData(), df.size()));
    const QString result = QString::fromStdString(line);
    window::AppendLine(*Memo1, result);
    window::AnnounceLine(*Memo1, result);
}

namespace window {

void CreateForm1() {
    // The boxes and menus the window opens take the application's font.
    QApplication::setFont(ApplicationFont(QApplication::font()));
    Form1 = new TForm1;
    RunReportingErrors([] { Form1->FormCreate(Form1); });
}

void DestroyForm1() {
    delete Form1;
    Form1 = nullptr;
}

}  // namespace window
