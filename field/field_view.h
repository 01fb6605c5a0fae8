// What a single-line field shows of its text: the stretch around the cursor
// laid out in the field's font, scrolled sideways so that the cursor is in
// view. A text of a few thousand characters is laid out whole; of a longer
// one only a few thousand characters on each side of the cursor, which is
// far more than a field shows and keeps every change quick however long
// the text is. Where it can, the stretch starts where Qt's own fields would
// start shaping a new piece of the line, and is drawn at the fraction of a
// pixel the whole line has there: its tab stops and pixels then are the
// whole line's (up to some 32,000 characters after the text's start or
// the last tab; a right-to-left text, whose x counts from its end, also
// needs its end that near, and no tab).
//
// The scrolling follows what users know from Qt's own fields: a text that
// fits stands at the left, or at the right when it runs right to left;
// otherwise the view moves only as far as it must to show the cursor, and
// never leaves empty space beside the line's ends.
#pragma once

#include <QList>
#include <QPalette>
#include <QTextLayout>

class QPainter;

namespace field {

class FieldView {
public:
    void SetFont(const QFont& font);

    // Lays out the stretch of `text` around `cursor`, with an input
    // method's unfinished `preedit` text shown at the cursor, and scrolls it
    // in a line `width` pixels wide. `preedit_cursor` is the cursor's place
    // inside the preedit text. `direction` is the line's: right to left
    // lays out a text that mixes directions with its start at the right.
    void Update(const QString& text, int cursor, const QString& preedit,
                const QList<QTextLayout::FormatRange>& preedit_formats, int preedit_cursor,
                int width, Qt::LayoutDirection direction);

    // Tells the view of an edit at `position`, where `removed` units gave
    // way to `inserted` ones, before the next Update.
    void TextChanged(int position, int removed, int inserted);

    // Draws the line with its left edge at `left` and its top at `top`: the
    // text, the selection [selection_start, selection_end) in the palette's
    // highlight colours, and, if `cursor_width` > 0, the cursor.
    void Draw(QPainter* painter, int left, int top, const QRect& clip, int selection_start,
              int selection_end, const QPalette& palette, int cursor_width) const;

    // The text position drawn nearest to `x` (the line's left edge is 0).
    int PositionAt(qreal x) const;
    // Where `position` is drawn (the line's left edge is 0), rounded to a
    // pixel before the scroll is taken off, as Qt's fields do; positions
    // outside the laid-out stretch are far outside the line.
    int XOf(int position) const;
    // The cursor's x, inside the preedit text while there is one.
    int CursorX() const;
    // The laid-out line's height, taller than the font's where a fallback
    // font for some characters is.
    qreal LineHeight() const;
    // How far the line's first baseline lies below the font's ascent, when
    // a fallback font for some characters is taller.
    int ExtraAscent() const;
    // The height of the text line's rectangle: the font's, or the
    // text's ink where that is taller.
    int text_height() const { return text_height_; }

private:
    void Layout(const QString& text, const QString& preedit,
                const QList<QTextLayout::FormatRange>& preedit_formats);
    qreal StretchX(int position) const;
    bool RightToLeft() const { return direction_ == Qt::RightToLeft; }
    void AlignStart(const QString& text, int from);
    void AlignRightToLeft(const QString& text, int from, int to);
    qreal WidthFraction(QStringView piece, Qt::LayoutDirection direction);
    void MeasureHeight(QStringView text, const QString& preedit);

    QFont font_;
    QTextLayout layout_;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    // The laid-out stretch of the text, [start_, end_), and whether it is
    // the whole text.
    int start_ = 0;
    int end_ = 0;
    bool whole_ = true;
    int cursor_ = 0;
    int preedit_size_ = 0;
    int preedit_cursor_ = 0;
    // The text position at the line's left edge and how many pixels of it
    // lie to the left of the edge; kept while the text changes around the
    // cursor, so that the view does not jump.
    int first_visible_ = 0;
    qreal first_visible_hidden_ = 0;
    // Pixels of the stretch to the left of the line's left edge; negative
    // where a right-to-left text that fits leaves room at its left.
    qreal scroll_ = 0;
    // The whole line's x at the stretch's left edge, less whole pixels: the
    // stretch is drawn this far to the right, so that its characters round
    // to the pixels the whole line's would.
    qreal offset_ = 0;
    // The text last measured for offset_ (from a place of known x to the
    // stretch's start, or right to left from its end to the text's end),
    // its direction, and the fraction of a pixel its width ends on.
    Qt::LayoutDirection measured_direction_ = Qt::LayoutDirectionAuto;
    QString measured_piece_;
    qreal measured_fraction_ = 0;
    // What TextHeight was measured on, and the result.
    QString measured_;
    int text_height_ = 0;
};

}  // namespace field
