// The table of Form1's layout (ui/form1_layout.h). It names the window's
// members, so it lives apart from the layout's types, which the window reads.

#include <QtGlobal>

#include "core/raschet_data.h"
#include "ui/U_KVELMANTOR.h"
#include "ui/form1_layout.h"
#include "ui/sketches.h"

namespace perekhod {

namespace {

// Sizes are pixels, as LayoutFont passes them to setPixelSize, so text keeps step with the pixel
// geometry of the rows whatever the display's DPI. This face serves the input fields and the
// calculated values; a wider one makes ShowValue elide numbers sooner, since it fits them with the
// label's own font metrics.
constexpr FontSpec kBold16{16, true};
// For the input prompt alone, whose box of 234 by 35 pixels wraps: at 13 pixels a translation has
// room for two lines.
constexpr FontSpec kRegular13{13, false};
// The smallest face, for LabelZZZ: its wrapped text must fit 158 by 45 pixels, and a Wrapped label
// never grows to its text.
constexpr FontSpec kRegular11{11, false};

using enum LabelBox;
using enum Align;
using T = TForm1;

}  // namespace

// QT_TRANSLATE_NOOP leaves the Russian literal as it is and only marks it for the translation
// tools; the lookup comes when the text is shown, which lets a running window change language. The
// literal is also the lookup key in context "TForm1", so editing it here without the translation
// files leaves the Russian text in the English window. While spravka_ is Help, ShowTexts keeps
// what the LabelSpravka row gives, which is this text.
const Translated kSpravkaHelp{QT_TRANSLATE_NOOP(
    "TForm1",
    "После ввода диаметров при одинарном щелчке (one click) по изображению перехода в окне "
    "ввода длины перехода появится размер, оптимальный с точки зрения габаритных размеров и "
    "потерь давления в переходе")};
// A translation key of its own, so it needs its own entry beside that of kSpravkaHelp. No row
// refers to it: ShowTexts first writes the row's text into LabelSpravka, then puts this one over
// it while spravka_ is AfterReset, from ButtonNewRaschetClick until the next successful
// calculation.
const Translated kSpravkaAfterReset{QT_TRANSLATE_NOOP(
    "TForm1",
    "После ввода диаметров при одинарном щелчке (one click) по изображениюперехода в окне "
    "ввода длины перехода появится размер, оптимальный с точки зрения габаритных размеров и "
    "потерь давления в переходе")};

namespace {

// Row order is stacking order: a later control lies over an earlier one and takes its clicks, so
// the sketches precede the labels and fields drawn on them. The type of .member picks the
// control's class and its Configure overload, which reads only its own settings: .visible does
// nothing on a button or field. The pointers in TForm1 have no other initializer, so dropping a
// row leaves one unset. Tab order follows .tabOrder instead: EditObjectSnap is created after the
// buttons but comes fifth, with 4. Without .tabStop a control takes focus by click only, whatever
// its .tabOrder.
const ControlRow kRows[] = {
    {.member = &T::ImagePerexod, .name = "ImagePerexod", .left = -36, .top = 0, .width = 433,
     .height = 337, .sketch = &kTransitionSketch, .action = &T::ImagePerexodMouseDown},
    {.member = &T::LabelVvod, .name = "LabelVvod", .left = 45, .top = 4, .width = 234,
     .height = 35, .text = Translated{QT_TRANSLATE_NOOP("TForm1", "Введите размеры перехода (в мм) :")}, .font = kRegular13, .box = Wrapped},
    {.member = &T::ImageRazv1, .name = "ImageRazv1", .left = 300, .top = 28, .width = 425,
     .height = 289, .sketch = &kRazv1Sketch, .visible = false},
    {.member = &T::Label1Grad, .name = "Label1Grad", .left = 475, .top = 56, .width = 58,
     .height = 18, .text = "", .font = kBold16, .visible = false, .align = Right},
    {.member = &T::LabelRk, .name = "LabelRk", .left = 576, .top = 50, .width = 85, .height = 18,
     .text = "", .font = kBold16, .visible = false},
    {.member = &T::LabelRkm, .name = "LabelRkm", .left = 640, .top = 84, .width = 85,
     .height = 18, .text = "", .font = kBold16, .visible = false},
    {.member = &T::LabelB1, .name = "LabelB1", .left = 500, .top = 264, .width = 75, .height = 18,
     .text = "", .font = kBold16, .visible = false},
    {.member = &T::LabelB2, .name = "LabelB2", .left = 305, .top = 124, .width = 75, .height = 18,
     .text = "", .font = kBold16, .visible = false, .align = Right},
    {.member = &T::ImageRazv2, .name = "ImageRazv2", .left = 325, .top = 61, .width = 397,
     .height = 237, .sketch = &kRazv2Sketch, .visible = false},
    {.member = &T::Label2Grad, .name = "Label2Grad", .left = 455, .top = 240, .width = 70,
     .height = 17, .text = "", .font = kBold16, .visible = false, .align = Right},
    {.member = &T::LabelSpravka, .name = "LabelSpravka", .left = 301, .top = 300, .width = 421,
     .height = 153, .text = Translated{kSpravkaHelp}, .box = Wrapped},
    {.member = &T::LabelZZZ, .name = "LabelZZZ", .left = 19, .top = 252, .width = 158,
     .height = 45, .text = Translated{QT_TRANSLATE_NOOP("TForm1", "Программу разработала команда проекта Perekhod. Успешной работы!")}, .font = kRegular11, .visible = false,
     .box = Wrapped},
    {.member = &T::LabelObjectSnap, .name = "LabelObjectSnap", .left = 8, .top = 429,
     .width = 165, .height = 20, .text = Translated{QT_TRANSLATE_NOOP("TForm1", "Объектные привязки:")}, .box = SelfSized},
    {.member = &T::LabelDv, .name = "LabelDv", .left = 10, .top = 163, .width = 19, .height = 20,
     .text = "Dv", .box = SelfSized},
    {.member = &T::LabelDn, .name = "LabelDn", .left = 220, .top = 125, .width = 21,
     .height = 20, .text = "Dn", .box = SelfSized},
    {.member = &T::LabelH, .name = "LabelH", .left = 144, .top = 24, .width = 12, .height = 20,
     .text = "H", .box = SelfSized},
    {.member = &T::LabelS, .name = "LabelS", .left = 245, .top = 32, .width = 11, .height = 20,
     .text = "S", .box = SelfSized},
    {.member = &T::Lab2Grad, .name = "Lab2Grad", .left = 540, .top = 238, .width = 47,
     .height = 20, .text = "A_dop", .visible = false, .box = SelfSized},
    {.member = &T::Lab1Grad, .name = "Lab1Grad", .left = 460, .top = 56, .width = 11,
     .height = 20, .text = "A", .visible = false, .box = SelfSized},
    {.member = &T::LabB1, .name = "LabB1", .left = 470, .top = 263, .width = 20, .height = 20,
     .text = "B1", .visible = false, .box = SelfSized},
    {.member = &T::LabB2, .name = "LabB2", .left = 330, .top = 105, .width = 20, .height = 20,
     .text = "B2", .visible = false, .box = SelfSized},
    {.member = &T::LabRk, .name = "LabRk", .left = 600, .top = 30, .width = 20, .height = 20,
     .text = "Rk", .visible = false, .box = SelfSized},
    {.member = &T::LabRkm, .name = "LabRkm", .left = 650, .top = 65, .width = 33, .height = 20,
     .text = "Rkm", .visible = false, .box = SelfSized},
    {.member = &T::EditDv, .name = "EditDv", .left = 36, .top = 160, .width = 65, .height = 24,
     .text = initial_text::kDv, .font = kBold16, .tabOrder = 0, .tabStop = true,
     .keyFilter = &T::EditSKeyPress},
    {.member = &T::EditDn, .name = "EditDn", .left = 220, .top = 148, .width = 65, .height = 24,
     .text = initial_text::kDn, .font = kBold16, .tabOrder = 1, .tabStop = true,
     .keyFilter = &T::EditSKeyPress},
    {.member = &T::EditH, .name = "EditH", .left = 125, .top = 45, .width = 65, .height = 24,
     .text = initial_text::kH, .font = kBold16, .tabOrder = 2, .tabStop = true,
     .keyFilter = &T::EditSKeyPress},
    {.member = &T::EditS, .name = "EditS", .left = 235, .top = 53, .width = 50, .height = 24,
     .text = initial_text::kS, .font = kBold16, .tabOrder = 3, .tabStop = true,
     .keyFilter = &T::EditSKeyPress},
    {.member = &T::ButtonRaschetRazv, .name = "ButtonRaschetRazv", .left = 4, .top = 312,
     .width = 250, .height = 33, .text = Translated{QT_TRANSLATE_NOOP("TForm1", "Рассчитать развертку")}, .tabOrder = 5,
     .action = &T::ButtonRaschetRazvClick},
    {.member = &T::ButtonFileSCR, .name = "ButtonFileSCR", .left = 4, .top = 390, .width = 250,
     .height = 33, .text = Translated{QT_TRANSLATE_NOOP("TForm1", "Файл развертки \"по точкам\"")}, .enabled = false, .tabOrder = 6,
     .action = &T::ButtonFileSCRClick},
    {.member = &T::ButtonNewRaschet, .name = "ButtonNewRaschet", .left = 300, .top = 431,
     .width = 250, .height = 25, .text = Translated{QT_TRANSLATE_NOOP("TForm1", "Новый расчет развертки")}, .enabled = false,
     .tabOrder = 7, .action = &T::ButtonNewRaschetClick},
    {.member = &T::ButtonAboutProgram, .name = "ButtonAboutProgram", .left = 585, .top = 431,
     .width = 140, .height = 25, .text = Translated{QT_TRANSLATE_NOOP("TForm1", "О программе")}, .tabOrder = 9,
     .action = &T::ButtonAboutProgramClick},
    {.member = &T::ButtonSaveRezult, .name = "ButtonSaveRezult", .left = 4, .top = 351,
     .width = 250, .height = 33, .text = Translated{QT_TRANSLATE_NOOP("TForm1", "Файл результатов расчета")}, .enabled = false,
     .tabOrder = 8, .action = &T::ButtonSaveRezultClick},
    {.member = &T::EditObjectSnap, .name = "EditObjectSnap", .left = 184, .top = 429,
     .width = 70, .height = 25, .text = initial_text::kObjectSnap, .font = kBold16, .tabOrder = 4,
     .tabStop = true, .hint = QT_TRANSLATE_NOOP("TForm1", "Число, определяющее объектные привязки (Object Snap)"),
     .keyFilter = &T::EditObjectSnapKeyPress},
    // Beyond the 33: in the free strip above the development sketches, in the
    // column of "О программе"; out of the Tab cycle like the other buttons.
    {.member = &T::ButtonShablonDXF, .name = "ButtonShablonDXF", .left = 585, .top = 2,
     .width = 140, .height = 25, .text = Translated{QT_TRANSLATE_NOOP("TForm1", "Шаблон и DXF…")}, .enabled = false,
     .action = &T::ButtonShablonDXFClick},
};

}  // namespace

// The client size is fixed, so a control must end inside 730 by 461: the rightmost ones end at 725
// (585 + 140 for ButtonAboutProgram), the lowest at 456 (431 + 25). .left and .top are only the
// opening position, which KeepOnScreen corrects when the frame would leave the available area.
// LayoutFont takes the substitute family and its stretch together, and only where .fontFamily is
// not installed. The caption is set by ShowTexts, hence again at each change of language.
const WindowSettings kForm1Window{
    .name = "Form1",
    .caption = {QT_TRANSLATE_NOOP("TForm1", "Переход прямой с круглого сечения на круглое")},
    .clientWidth = 730,
    .clientHeight = 461,
    .left = 206,
    .top = 130,
    .fontFamily = "MS Sans Serif",
    .substituteFamily = "DejaVu Sans",
    // DejaVu Sans is wider than MS Sans Serif: at 87 % the captions take the
    // widths of the layout ("Объектные привязки:" 160 px against 165).
    .substituteStretch = 87,
    .font = kWindowFont,
};

// A view that takes its length from the array, so a new row needs no count changed. It owns
// nothing; kRows has static storage and outlives every window. The constructor walks it to create
// the controls, ShowTexts to renew their texts.
const std::span<const ControlRow> kForm1Controls{kRows};

}  // namespace perekhod
