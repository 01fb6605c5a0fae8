// Where a label stands beside its field. Labels size themselves to their
// captions in the font in use; a font wider than the designed one (another
// face where the designed one is missing) would run the caption into its
// field, so the label then moves left.
#pragma once

namespace form {

// The gap, in designed pixels, that a moved label keeps before its field.
inline constexpr int kLabelGap = 2;

// The left edge of a label `width` pixels wide whose place is `left`:
// `left` while the label ends at or before `field_left`; otherwise the
// place where it ends `gap` pixels before the field, but not left of 0.
int LabelLeft(int left, int width, int field_left, int gap);

}  // namespace form
