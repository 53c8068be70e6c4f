#pragma once
// The layout of Form1 as data: the window's settings and its 33 controls, then
// the pattern dialog's button, in creation order, which is also their stacking order (a later control is painted
// over an earlier one). Sizes and places are pixels of the client area at 96 dpi.
// The tables are defined in form1_controls.cpp, which names the window's members.

#include <QString>
#include <span>
#include <variant>

class QChar;
class QLabel;
class QLineEdit;
class QPushButton;

namespace perekhod {

class EditField;
class SketchPicture;
class TForm1;
struct Sketch;

// A character height in pixels of "MS Sans Serif" (or its substitute) and the style.
struct FontSpec {
  int pixelSize;
  bool bold;
};

// A text that the language changes: its Russian, looked up in the window's
// translations under the context "TForm1".
struct Translated {
  const char* source;
};

struct WindowSettings {
  const char* name;
  Translated caption;
  int clientWidth, clientHeight;
  int left, top;                 // the outer top-left corner on the screen
  const char* fontFamily;
  const char* substituteFamily;  // a sans-serif face with Cyrillic letters
  int substituteStretch;         // percent; narrows the substitute to the layout's widths
  FontSpec font;                 // the window font; one line of it is 20 px high
};

// How a label holds its text: a fixed box from its top-left corner (cut off
// where it does not fit), the same with word wrap, or a box of its caption's size.
enum class LabelBox { Fixed, Wrapped, SelfSized };
enum class Align { Left, Right };

// The member of TForm1 that holds the control; its type gives the control's kind.
using ControlMember = std::variant<SketchPicture* TForm1::*, QLabel* TForm1::*,
                                   EditField* TForm1::*, QPushButton* TForm1::*>;
using Action = void (TForm1::*)();
using KeyFilter = void (TForm1::*)(QLineEdit& field, QChar& key);

inline constexpr FontSpec kWindowFont{16, false};

struct ControlRow {
  ControlMember member;
  const char* name;
  // A self-sized label takes its caption's size in the font it gets; its width and
  // height here are those of the caption in the original font.
  int left, top, width, height;
  // The caption or first text: one the language changes, or one that no
  // language changes (a symbol such as "Dv", a field's first value).
  std::variant<std::monostate, Translated, const char*> text = {};
  const Sketch* sketch = nullptr;  // what a picture paints
  FontSpec font = kWindowFont;
  bool visible = true;             // pictures and labels
  bool enabled = true;             // edit fields and buttons
  LabelBox box = LabelBox::Fixed;
  Align align = Align::Left;
  int tabOrder = -1;               // edit fields and buttons
  bool tabStop = false;
  const char* hint = nullptr;      // a tool-tip shown from the start, Translated's kind
  Action action = nullptr;         // a button's click, a picture's mouse press
  KeyFilter keyFilter = nullptr;   // an edit field's typed characters
};

extern const WindowSettings kForm1Window;
// The help under the sketches, and the same words as a new calculation leaves
// them in Russian: with no blank between "изображению" and "перехода".
extern const Translated kSpravkaHelp;
extern const Translated kSpravkaAfterReset;
extern const std::span<const ControlRow> kForm1Controls;

// The text in the language in use.
QString Shown(Translated text);

// The control's first text in the language in use; a null text when it has none.
QString InitialText(const ControlRow& row);

}  // namespace perekhod
