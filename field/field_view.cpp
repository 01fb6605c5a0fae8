#include "field/field_view.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextLine>
#include <algorithm>
#include <cmath>
#include <limits>

#include "field/text_boundaries.h"

namespace {

// Texts up to this many UTF-16 code units are laid out whole; of longer
// ones, this many on each side of the cursor. A field a few hundred pixels
// wide shows a few dozen characters.
constexpr int kWholeTextLimit = 4096;
constexpr int kContext = 2048;

// Where the whole line's x is known without measuring: at the text's start
// and right after a tab, which ends on a tab stop. Qt shapes the text after
// such a place in pieces of kShapingPiece units, each on its own, so a
// stretch starting a whole number of pieces after it is shaped exactly as
// the whole line is, and its x there is the measured width of those pieces.
constexpr int kShapingPiece = 4096;
// How far before the stretch that place is looked for; from farther away,
// measuring would take too long, and the stretch's pixels may differ from
// the whole line's by a fraction that rounds to a pixel now and then.
constexpr int kMeasureReach = 32768;
// A stretch holding a tab starts at that place itself, so that its tab
// stops count from the text's start, if it lies within this distance.
constexpr int kTabReach = 16384;
// The least a stretch starting on a shaping piece keeps before the line's
// left edge: enough for what is partly visible there and for shaping.
constexpr int kAlignedMargin = 256;

// Where Qt counts the shaping pieces that hold `position` from: after the
// last tab before it, or the text's start, when that lies within
// kMeasureReach; -1 when neither does.
int ShapingAnchor(const QString& text, int position) {
    for (int i = position - 1; i >= std::max(0, position - kMeasureReach); --i) {
        if (text[i] == u'\t') return i + 1;
    }
    return position <= kMeasureReach ? 0 : -1;
}

}  // namespace

namespace field {

void FieldView::SetFont(const QFont& font) {
    font_ = font;
    layout_.setFont(font);
    measured_.clear();
    measured_piece_.clear();
    text_height_ = QFontMetrics(font).height();
}

void FieldView::Update(const QString& text, int cursor, const QString& preedit,
                       const QList<QTextLayout::FormatRange>& preedit_formats, int preedit_cursor,
                       int width, Qt::LayoutDirection direction) {
    const int size = int(text.size());
    const bool was_whole = whole_;
    direction_ = direction;
    bool jumped = false;
    bool jumped_forward = false;
    cursor_ = std::clamp(cursor, 0, size);
    preedit_size_ = int(preedit.size());
    preedit_cursor_ = preedit_cursor;
    first_visible_ = std::min(first_visible_, size);
    offset_ = 0;
    if (size <= kWholeTextLimit) {
        start_ = 0;
        end_ = size;
    } else {
        int from = std::min(first_visible_, cursor_);
        int to = std::max(first_visible_, cursor_);
        // The cursor jumped far from the view (Home, End, a click after
        // Select All): the old view has nothing to do with the new one.
        // Coming from the left, the cursor enters the view at its right
        // edge, as Qt's fields scroll to it; from the right, at its left.
        if (to - from > kContext) {
            jumped = true;
            jumped_forward = cursor_ > first_visible_;
            from = to = cursor_;
            first_visible_ = cursor_;
            first_visible_hidden_ = 0;
        }
        start_ = field::CursorPositionAtOrBefore(text, std::max(0, from - kContext));
        end_ = field::CursorPositionAtOrBefore(text, std::min(size, to + kContext));
        if (RightToLeft()) {
            AlignRightToLeft(text, from, to);
        } else {
            AlignStart(text, from);
        }
    }
    whole_ = start_ == 0 && end_ == size;
    Layout(text, preedit, preedit_formats);

    // A text laid out whole keeps its scroll in pixels, as Qt's fields do;
    // a stretch keeps the character at the left edge.
    int scroll = was_whole && whole_ ? qRound(scroll_)
                                     : qRound(StretchX(first_visible_) + first_visible_hidden_);
    // Right to left, moving forward in the text moves to the left.
    if (jumped && jumped_forward != RightToLeft()) scroll -= width;
    const int cursor_x =
        qRound(layout_.lineAt(0).cursorToX(cursor_ - start_ + preedit_cursor_) + offset_);
    // The stretch holds the line's right end: the text's end, or its start
    // when it runs right to left.
    const bool reaches_end = RightToLeft() ? start_ == 0 : end_ == size;
    const int width_used = reaches_end ? qRound(layout_.lineAt(0).naturalTextWidth() + offset_) + 1
                                       : std::numeric_limits<int>::max();
    if (whole_ && width_used <= width) {
        // A text that fits stands at its start's side, as in Qt's fields.
        scroll_ = RightToLeft() ? width_used - width + 1 : 0;
    } else {
        if (cursor_x - scroll >= width) {
            scroll = cursor_x - width + 1;
        } else if (cursor_x - scroll < 0 && scroll < width_used) {
            scroll = cursor_x;
        }
        // Also after bringing the cursor in from the left: a deletion can
        // leave it there with the text ending inside the line.
        if (reaches_end && width_used - scroll < width) scroll = width_used - width + 1;
        // That rule may push the cursor out on the left, when the text left
        // after a deletion is narrower than the old scroll; Qt's fields
        // bring it back at their next paint.
        if (cursor_x < scroll) scroll = cursor_x;
        scroll_ = std::max(0, scroll);
    }

    const QTextLine line = layout_.lineAt(0);
    const int at_edge = line.xToCursor(scroll_ - offset_, QTextLine::CursorOnCharacter);
    const int preedit_at = cursor_ - start_;
    first_visible_ = start_ + (at_edge <= preedit_at                   ? at_edge
                               : at_edge >= preedit_at + preedit_size_ ? at_edge - preedit_size_
                                                                       : preedit_at);
    first_visible_hidden_ = scroll_ - StretchX(first_visible_);

    if (whole_) {
        MeasureHeight(text, preedit);
    } else {
        const int at_right_edge =
            line.xToCursor(scroll_ - offset_ + width, QTextLine::CursorOnCharacter);
        const int last_visible =
            start_ + (at_right_edge <= preedit_at                   ? at_right_edge
                      : at_right_edge >= preedit_at + preedit_size_ ? at_right_edge - preedit_size_
                                                                    : preedit_at);
        // Right to left, the text at the left edge follows that at the right.
        const int visible_start = std::min(first_visible_, last_visible);
        const int visible_end = std::max(
            visible_start, std::min(end_, field::NextCursorPosition(
                                              text, std::max(first_visible_, last_visible))));
        MeasureHeight(QStringView(text).sliced(visible_start, visible_end - visible_start),
                      preedit);
    }
}

// Qt's fields keep their scroll in pixels across an edit. Left to right,
// that keeps about the same position at the line's left edge; right to
// left, where x counts from the text's end, it keeps the same character
// there, wherever an edit before it moved it to.
void FieldView::TextChanged(int position, int removed, int inserted) {
    if (RightToLeft() && first_visible_ >= position + removed) {
        first_visible_ += inserted - removed;
    }
}

void FieldView::Layout(const QString& text, const QString& preedit,
                       const QList<QTextLayout::FormatRange>& preedit_formats) {
    layout_.setCacheEnabled(true);
    layout_.setText(
        field::Shown(QStringView(text).sliced(start_, end_ - start_), field::kFieldShowing));
    layout_.setPreeditArea(cursor_ - start_, preedit);
    QList<QTextLayout::FormatRange> formats = preedit_formats;
    for (QTextLayout::FormatRange& range : formats) range.start += cursor_ - start_;
    layout_.setFormats(formats);
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    // A stretch runs in the whole text's direction, whatever its own first
    // letter.
    option.setTextDirection(direction_);
    layout_.setTextOption(option);
    layout_.beginLayout();
    layout_.createLine();
    layout_.endLayout();
    // A soft hyphen ending the line gets its width, and the cursor after
    // it its place behind the hyphen, only once the line has been drawn;
    // Qt's fields have always drawn their line before they scroll or
    // answer a click, so the line is drawn here once too.
    const bool ends_in_preedit = !preedit.isEmpty() && cursor_ == end_;
    if (end_ > start_ && text[end_ - 1] == QChar::SoftHyphen && !ends_in_preedit) {
        QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&scratch);
        layout_.draw(&painter, QPointF());
    }
}

// Moves the stretch's start back to where the whole line's pixels are
// known (see kShapingPiece) and sets offset_ to the fraction of a pixel
// the whole line has there.
void FieldView::AlignStart(const QString& text, int from) {
    if (start_ == 0) return;
    // Characters before `from` may show at the line's left edge, or shape
    // those that do.
    const int latest = std::max(0, from - kAlignedMargin);
    const int anchor = ShapingAnchor(text, latest);
    if (anchor < 0) return;
    const QStringView stretch = QStringView(text).sliced(latest, end_ - latest);
    if (stretch.contains(u'\t') && latest - anchor <= kTabReach) {
        start_ = anchor;
        return;
    }
    const int aligned = anchor + (latest - anchor) / kShapingPiece * kShapingPiece;
    if (field::CursorPositionAtOrBefore(text, aligned) != aligned) return;
    start_ = aligned;
    if (start_ == anchor) return;
    offset_ =
        WidthFraction(QStringView(text).sliced(anchor, start_ - anchor), Qt::LayoutDirectionAuto);
}

// Right to left, the whole line's x counts from the text's end. The
// stretch's ends move out to shaping pieces, and offset_ is the fraction of
// a pixel the text after the stretch ends on; only where no tab stands in
// the way, the pieces start within reach before the stretch, and the text
// after it is short enough to measure.
void FieldView::AlignRightToLeft(const QString& text, int from, int to) {
    const int size = int(text.size());
    if (size - end_ > kMeasureReach) return;
    const int latest = std::max(0, from - kAlignedMargin);
    const int anchor = ShapingAnchor(text, latest);
    if (anchor < 0 || QStringView(text).sliced(latest).contains(u'\t')) return;
    const int start = anchor + (latest - anchor) / kShapingPiece * kShapingPiece;
    const int earliest = std::min(size, to + kAlignedMargin);
    const int end = std::min(
        size, anchor + (earliest - anchor + kShapingPiece - 1) / kShapingPiece * kShapingPiece);
    if (field::CursorPositionAtOrBefore(text, start) != start ||
        field::CursorPositionAtOrBefore(text, end) != end) {
        return;
    }
    start_ = start;
    end_ = end;
    if (end_ < size) offset_ = WidthFraction(QStringView(text).sliced(end_), Qt::RightToLeft);
}

// The fraction of a pixel the width of `piece`, laid out on its own in
// `direction`, ends on; the last answer is kept.
qreal FieldView::WidthFraction(QStringView piece, Qt::LayoutDirection direction) {
    if (direction != measured_direction_ || piece != measured_piece_) {
        QTextLayout layout(field::Shown(piece, field::kFieldShowing), font_);
        QTextOption option;
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        option.setTextDirection(direction);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const qreal width = direction == Qt::RightToLeft ? line.naturalTextWidth()
                                                         : line.cursorToX(int(piece.size()));
        measured_direction_ = direction;
        measured_piece_ = piece.toString();
        measured_fraction_ = width - std::floor(width);
    }
    return measured_fraction_;
}

// Qt's fields make the line as tall as the ink of their text if that is
// taller than the font, which moves it up by a pixel. Measuring the ink
// takes as long as laying the text out, so of a long text only what the
// line shows stands for the whole.
void FieldView::MeasureHeight(QStringView text, const QString& preedit) {
    QString measured = text.toString() + preedit;
    if (measured == measured_) return;
    const QFontMetrics metrics(font_);
    text_height_ = std::max(metrics.boundingRect(measured).height(), metrics.height());
    measured_ = std::move(measured);
}

// x of a text position in the stretch's own coordinates, unscrolled; the
// preedit text stands at the cursor.
qreal FieldView::StretchX(int position) const {
    constexpr qreal kFarAway = 1e7;
    if (position < start_) return -kFarAway;
    if (position > end_) return kFarAway;
    int at = position - start_;
    if (position > cursor_) at += preedit_size_;
    return layout_.lineAt(0).cursorToX(at) + offset_;
}

int FieldView::XOf(int position) const { return qRound(StretchX(position)) - int(scroll_); }

int FieldView::CursorX() const {
    return qRound(layout_.lineAt(0).cursorToX(cursor_ - start_ + preedit_cursor_) + offset_) -
           int(scroll_);
}

qreal FieldView::LineHeight() const { return layout_.lineAt(0).height(); }

int FieldView::PositionAt(qreal x) const {
    const int at =
        layout_.lineAt(0).xToCursor(x + scroll_ - offset_, QTextLine::CursorBetweenCharacters);
    const int preedit_at = cursor_ - start_;
    if (at <= preedit_at) return start_ + at;
    if (at >= preedit_at + preedit_size_) return start_ + at - preedit_size_;
    return cursor_;
}

int FieldView::ExtraAscent() const {
    return qRound(layout_.lineAt(0).ascent()) - QFontMetrics(font_).ascent();
}

void FieldView::Draw(QPainter* painter, int left, int top, const QRect& clip, int selection_start,
                     int selection_end, const QPalette& palette, int cursor_width) const {
    QList<QTextLayout::FormatRange> selections;
    const int from = std::max(selection_start, start_);
    const int to = std::min(selection_end, end_);
    if (from < to) {
        QTextLayout::FormatRange range;
        range.start = from - start_ + (from > cursor_ ? preedit_size_ : 0);
        range.length = to - start_ + (to > cursor_ ? preedit_size_ : 0) - range.start;
        range.format.setBackground(palette.brush(QPalette::Highlight));
        range.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(range);
    }
    const QPointF origin(left - scroll_ + offset_, top - ExtraAscent());
    layout_.draw(painter, origin, selections, clip);
    if (cursor_width > 0) {
        layout_.drawCursor(painter, origin, cursor_ - start_ + preedit_cursor_, cursor_width);
    }
}

}  // namespace field
