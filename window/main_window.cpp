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
#include "window/accessible_interfaces.h"
#include "window/error_display.h"
#include "window/layout_scale.h"
#include "window/log_announcement.h"
#include "window/log_append.h"
#include "window/outer_size.h"
#include "window/window_font.h"
#include "window/window_placement.h"

TForm1* Form1 = nullptr;

namespace {

constexpr QPoint kWindowPosition(192, 114);
constexpr QSize kWindowOuterSize(696, 480);

// Client-area positions and sizes at the designed character height. The
// labels size themselves to their captions; only their corner is fixed.
constexpr QPoint kLabel1Position(128, 56);
constexpr QPoint kLabel2Position(144, 88);
constexpr QRect kEdit1Rect(208, 56, 121, 20);
constexpr QRect kEdit2Rect(208, 88, 121, 20);
constexpr QRect kMemo1Rect(40, 144, 449, 257);
constexpr QRect kCalcButtonRect(544, 120, 75, 25);
constexpr QRect kButton2Rect(544, 264, 75, 25);

const QString kPrompt =
    QStringLiteral("カイジジョウの値とジュウドの値を設定して「Calc」ボタンをクリックして下さい");

// The log's name and description for screen readers: it holds the results.
const QString kLogName = QStringLiteral("計算結果");
const QString kLogDescription =
    QStringLiteral("「Calc」ボタンを押すたびに計算結果が一行ずつ追加されます");

QLabel* MakeLabel(const QString& name, const QString& caption, QPoint designed, int text_height,
                  QWidget* client) {
    auto* label = new QLabel(caption, client);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->move(window::ScaleToTextHeight(QRect(designed, QSize()), text_height).topLeft());
    label->adjustSize();
    return label;
}

// A field named for screen readers by its label, without the " = " that
// only separates the two on screen; the label stays its buddy.
TEdit* MakeField(const QString& name, QLabel* label, const QRect& designed, int text_height,
                 QWidget* client) {
    // As the designer made it, the field starts with its name as its text.
    auto* field = new TEdit(name, client);
    field->setObjectName(name);
    field->SetErrorReporter(window::RunReportingErrors);
    label->setBuddy(field);
    QString spoken = label->text();
    if (spoken.endsWith(QLatin1String(" = "))) spoken.chop(3);
    field->setAccessibleName(spoken);
    field->setGeometry(window::ScaleToTextHeight(designed, text_height));
    return field;
}

QPushButton* MakeButton(const QString& name, const QString& caption, const QRect& designed,
                        int text_height, QWidget* client) {
    auto* button = new QPushButton(caption, client);
    button->setObjectName(name);
    // Enter presses a button only while it has the focus; outside a dialog
    // this is what autoDefault does, and no button is the default.
    button->setAutoDefault(true);
    button->setGeometry(window::ScaleToTextHeight(designed, text_height));
    return button;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    // Before any control exists: screen readers are to find this window a
    // window, and the log without scroll bars.
    window::InstallAccessibleInterfaces();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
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

    Label1 = MakeLabel(QStringLiteral("Label1"), QStringLiteral("カイジジョウ = "), kLabel1Position,
                       text_height, client);
    Edit1 = MakeField(QStringLiteral("Edit1"), Label1, kEdit1Rect, text_height, client);
    Label2 = MakeLabel(QStringLiteral("Label2"), QStringLiteral("ジュウド = "), kLabel2Position,
                       text_height, client);
    Edit2 = MakeField(QStringLiteral("Edit2"), Label2, kEdit2Rect, text_height, client);

    Memo1 = new QPlainTextEdit(QStringLiteral("Memo1"), client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(window::ScaleToTextHeight(kMemo1Rect, text_height));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    Memo1->setAccessibleName(kLogName);
    Memo1->setAccessibleDescription(kLogDescription);

    CalcButton = MakeButton(QStringLiteral("CalcButton"), QStringLiteral("Calc"), kCalcButtonRect,
                            text_height, client);
    Button2 = MakeButton(QStringLiteral("Button2"), QStringLiteral("Close"), kButton2Rect,
                         text_height, client);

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
    const QRect frame = window::FitToArea(QRect(kWindowPosition, kWindowOuterSize),
                                          window::AvailableAreaAt(kWindowPosition));
    move(frame.topLeft());
    window::OpenWithOuterSize(*this, frame.size());
}

void TForm1::Button2Click(QObject* /*Sender*/) { close(); }

void TForm1::FormCreate(QObject* /*Sender*/) {
    // Empty with nothing to undo: clear() would be an edit Ctrl+Z takes back.
    Edit1->setText(QString());
    Edit2->setText(QString());
    Memo1->clear();
    window::AppendLine(*Memo1, kPrompt);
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
