#include "ui/U_KVELMANTOR.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "core/geometry.h"
#include "core/optimal_height.h"
#include "core/raschet.h"
#include "core/texts.h"
#include "output/format.h"
#include "output/opisanie.h"
#include "output/outputs.h"
#include "output/rezult_texts.h"
#include "ui/edit_field.h"
#include "ui/form1_layout.h"
#include "ui/pattern_dialog.h"
#include "ui/program_icon.h"
#include "ui/screen_place.h"
#include "ui/shown_text.h"
#include "ui/sketch_picture.h"
#include "ui/value_label.h"
#include "ui/window_language.h"

namespace perekhod {

namespace {

QFont LayoutFont(const FontSpec& face) {
  // Decided once: resolving a font per control would load a font engine each time.
  static const bool substituted = !QFontDatabase::hasFamily(QLatin1String(kForm1Window.fontFamily));
  QFont font(QLatin1String(substituted ? kForm1Window.substituteFamily : kForm1Window.fontFamily));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(face.pixelSize);
  font.setBold(face.bold);
  if (substituted) font.setStretch(kForm1Window.substituteStretch);
  return font;
}

// A value label shows its number whole, or elided with the whole number in its tool-tip.
void ShowValue(QLabel& label, std::string_view text, std::string_view hint = {}) {
  const LabelValue value = FitLabelValue(Shown(text), Shown(hint), label.fontMetrics(),
                                         label.contentsRect().width(), label.alignment());
  label.setText(value.shown);
  label.setToolTip(value.toolTip);
}

// The settings every control takes from its row.
void Place(QWidget& control, const ControlRow& row) {
  control.setObjectName(row.name);
  control.setGeometry(row.left, row.top, row.width, row.height);
  control.setFont(LayoutFont(row.font));
}

void Configure(TForm1& form, SketchPicture& picture, const ControlRow& row) {
  picture.setSketch(row.sketch);
  picture.setVisible(row.visible);
  if (const Action action = row.action)
    picture.setMouseDown([&form, action] { (form.*action)(); });
}

void Configure(TForm1&, QLabel& label, const ControlRow& row) {
  label.setTextFormat(Qt::PlainText);
  label.setAutoFillBackground(true);  // a label hides the sketch lines under it
  label.setText(InitialText(row));
  label.setAlignment(Qt::AlignTop | (row.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft));
  label.setWordWrap(row.box == LabelBox::Wrapped);
  if (row.box == LabelBox::SelfSized) label.adjustSize();
  label.setVisible(row.visible);
}

void Configure(TForm1& form, EditField& field, const ControlRow& row) {
  field.setText(InitialText(row));
  field.setEnabled(row.enabled);
  field.setFocusPolicy(row.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  if (const KeyFilter filter = row.keyFilter)
    field.setKeyFilter([&form, filter](QLineEdit& f, QChar& key) { (form.*filter)(f, key); });
}

void Configure(TForm1& form, QPushButton& button, const ControlRow& row) {
  button.setText(InitialText(row));
  button.setEnabled(row.enabled);
  button.setFocusPolicy(row.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  button.setAutoDefault(false);  // Enter and Escape press no button
  if (const Action action = row.action)
    QObject::connect(&button, &QPushButton::clicked, &form, [&form, action] { (form.*action)(); });
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      showBox([this](const BoxRequest& request) { return ShowModalBox(*this, request); }) {
  setObjectName(kForm1Window.name);
  setWindowIcon(ProgramIcon());
  setFixedSize(kForm1Window.clientWidth, kForm1Window.clientHeight);
  move(kForm1Window.left, kForm1Window.top);
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setFont(LayoutFont(kForm1Window.font));

  std::vector<std::pair<int, QWidget*>> tabOrder;
  for (const ControlRow& row : kForm1Controls) {
    QWidget* control = std::visit(
        [&](auto member) -> QWidget* {
          using Kind = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
          auto* made = new Kind(this);
          this->*member = made;
          Place(*made, row);
          Configure(*this, *made, row);
          return made;
        },
        row.member);
    if (row.tabOrder >= 0) tabOrder.emplace_back(row.tabOrder, control);
  }
  std::ranges::sort(tabOrder, {}, &std::pair<int, QWidget*>::first);
  for (std::size_t i = 1; i < tabOrder.size(); ++i)
    setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);

  // Return or Enter in a field does what a click on "Рассчитать развертку" does;
  // click() does nothing while the button is disabled, in the result state.
  for (EditField* field : {EditDv, EditDn, EditH, EditS, EditObjectSnap})
    connect(field, &QLineEdit::returnPressed, ButtonRaschetRazv, &QPushButton::click);
  ShowTexts();
}

void TForm1::ShowTexts() {
  setWindowTitle(Shown(kForm1Window.caption));
  for (const ControlRow& row : kForm1Controls) {
    QWidget* control = std::visit([this](auto member) -> QWidget* { return this->*member; }, row.member);
    if (row.hint != nullptr) control->setToolTip(Shown(Translated{row.hint}));
    if (!std::holds_alternative<Translated>(row.text)) continue;
    if (auto* label = qobject_cast<QLabel*>(control)) {
      label->setText(InitialText(row));
      if (row.box == LabelBox::SelfSized) label->adjustSize();
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
      button->setText(InitialText(row));
    }
  }
  switch (spravka_) {
    case Spravka::Help: break;
    case Spravka::AfterReset: LabelSpravka->setText(Shown(kSpravkaAfterReset)); break;
    case Spravka::Summary: LabelSpravka->setText(Shown(BuildRezultTexts(data_).summary)); break;
  }
  if (!scriptName_.empty()) ButtonFileSCR->setText(tr("Файл  \"%1\"").arg(QString::fromStdString(scriptName_)));
  if (reportWritten_) ButtonSaveRezult->setText(tr("Файл результатов создан"));
  // The report is the same Russian file in every language; the English window says so.
  ButtonSaveRezult->setToolTip(CurrentLanguage() == Language::Russian
                                   ? QString()
                                   : tr("Файл результатов расчета пишется на русском языке, как и его имя"));
}

void TForm1::KeepOnScreen() {
  const QScreen* shownOn = screen();
  const QWindow* window = windowHandle();
  if (shownOn == nullptr || window == nullptr) return;
  // The platform's own frame: the widget's copy follows only its moves, and a
  // window manager may frame the window without moving it.
  const QRect frame = window->frameGeometry();
  const QPoint corner =
      PositionOnScreen(frame, shownOn->availableGeometry(), window->devicePixelRatio());
  if (corner == frame.topLeft()) return;
  // The client area is placed, so that the window manager keeps the frame around it.
  const QPoint frameToClient = window->geometry().topLeft() - frame.topLeft();
  setGeometry(QRect(corner + frameToClient, size()));
}

void TForm1::RunAction(const std::function<CheckResult()>& action) {
  try {
    if (const CheckResult failure = action()) {
      ShowBox(BoxKind::Message, Tr(Text::ApplicationTitle), failure->message);
      FieldEdit(failure->field)->setFocus(Qt::OtherFocusReason);
    }
  } catch (const PlatformError& error) {
    ShowBox(BoxKind::Error, Tr(Text::ApplicationTitle), ErrorBoxText(error.what()));
  }
}

void TForm1::ShowBox(BoxKind kind, const char* title, std::string_view text) {
  showBox(BoxRequest{kind, Shown(title), Shown(text)});
}

FieldTexts TForm1::CurrentTexts() const {
  return FieldTexts{.dv = EditDv->text().toStdString(),
                    .dn = EditDn->text().toStdString(),
                    .h = EditH->text().toStdString(),
                    .s = EditS->text().toStdString(),
                    .objectSnap = EditObjectSnap->text().toStdString()};
}

EditField* TForm1::FieldEdit(Field field) const {
  switch (field) {
    case Field::EditS: return EditS;
    case Field::EditDv: return EditDv;
    case Field::EditDn: return EditDn;
    case Field::EditH: return EditH;
    case Field::EditObjectSnap: return EditObjectSnap;
  }
  return EditS;
}

void TForm1::SetInputFieldsEnabled(bool enabled) {
  for (EditField* field : {EditS, EditDv, EditDn, EditH, EditObjectSnap})
    field->setEnabled(enabled);
}

void TForm1::ImagePerexodMouseDown() {
  if (!EditH->isEnabled()) return;
  RunAction([this]() -> CheckResult {
    const auto height =
        OptimalHeight(EditDn->text().toStdString(), EditDv->text().toStdString());
    if (const auto* failure = std::get_if<ValidationFailure>(&height)) return *failure;
    EditH->setText(Shown(notation::F0(std::get<long double>(height))));
    return std::nullopt;
  });
}

void TForm1::EditSKeyPress(QLineEdit& field, QChar& key) {
  if (key == u',') key = u'.';
  if (key == QChar(8)) return;
  if (key == u'.') {
    // The separator is always ".", so the point stays a point. One point per
    // field, judged by the text the keystroke leaves: a selection it replaces
    // no longer counts.
    if (TextKeptByTyping(field.text(), field.selectionStart(), field.selectionLength())
            .contains(u'.'))
      key = QChar();
    return;
  }
  if (key >= u'0' && key <= u'9') return;
  key = QChar();
}

void TForm1::EditObjectSnapKeyPress(QLineEdit&, QChar& key) {
  if (key == QChar(8) || (key >= u'0' && key <= u'9')) return;
  key = QChar();
}

void TForm1::ButtonRaschetRazvClick() {
  RunAction([this]() -> CheckResult {
    // The development is computed before anything is locked: an arithmetic
    // fault then leaves the input state, with no file button for a half-finished
    // record.
    if (CheckResult failure = Raschet(data_, CurrentTexts())) return failure;
    if (IsHiddenCredit(data_)) LabelZZZ->show();
    const RezultTexts texts = BuildRezultTexts(data_);
    SetInputFieldsEnabled(false);
    for (QPushButton* button :
         {ButtonSaveRezult, ButtonFileSCR, ButtonNewRaschet, ButtonShablonDXF})
      button->setEnabled(true);
    ShowRezult(texts);
    ButtonRaschetRazv->setEnabled(false);
    return std::nullopt;
  });
}

void TForm1::ShowRezult(const RezultTexts& texts) {
  // The part of the development's type, then the part common to both types.
  QLabel* angle = texts.type1 ? Label1Grad : Label2Grad;
  (texts.type1 ? ImageRazv1 : ImageRazv2)->show();
  (texts.type1 ? Lab1Grad : Lab2Grad)->show();
  angle->show();
  ShowValue(*angle, texts.angle, texts.angleHint);
  ShowValue(*LabelB1, texts.b1);
  ShowValue(*LabelB2, texts.b2);
  spravka_ = Spravka::Summary;
  LabelSpravka->setText(Shown(texts.summary));

  for (QLabel* label : {LabRk, LabRkm, LabB1, LabB2, LabelRk, LabelRkm}) label->show();
  ShowValue(*LabelRk, texts.rk);
  ShowValue(*LabelRkm, texts.rkm);
  for (QLabel* label : {LabelB1, LabelB2, LabelSpravka}) label->show();
}

void TForm1::ButtonFileSCRClick() {
  RunAction([this]() -> CheckResult {
    const FieldTexts texts = CurrentTexts();
    // The caption names the file only once it is written; a failure throws past it.
    const std::string name = WriteOutput(OutputKind::Script, {data_, texts, nullptr});
    scriptName_ = name;
    ShowTexts();
    return std::nullopt;
  });
}

void TForm1::ButtonSaveRezultClick() {
  RunAction([this]() -> CheckResult {
    WriteOutput(OutputKind::Report, {data_, CurrentTexts(), nullptr});
    reportWritten_ = true;
    ShowTexts();
    return std::nullopt;
  });
}

void TForm1::ButtonNewRaschetClick() {
  for (QLabel* label : {LabRk, LabRkm, LabB1, LabB2, Lab1Grad, Lab2Grad, LabelRk, LabelRkm,
                        LabelB1, LabelB2, Label1Grad, Label2Grad})
    label->hide();
  ImageRazv1->hide();
  ImageRazv2->hide();
  for (QPushButton* button :
       {ButtonSaveRezult, ButtonFileSCR, ButtonNewRaschet, ButtonShablonDXF})
    button->setEnabled(false);
  SetInputFieldsEnabled(true);
  ButtonRaschetRazv->setEnabled(true);
  spravka_ = Spravka::AfterReset;
  scriptName_.clear();
  reportWritten_ = false;
  ShowTexts();
}

void TForm1::ButtonAboutProgramClick() {
  const bool english = CurrentLanguage() == Language::English;
  const Language other = english ? Language::Russian : Language::English;
  // The other language by its own name.
  const QString otherName = english ? QStringLiteral("Русский") : QStringLiteral("English");
  const bool yes = showBox(BoxRequest{
      BoxKind::Question, tr("О программе"),
      tr("Программа Qir_KVELMANTOR\n"
         "\"Переход прямой с круглого сечения на круглое\".\n"
         "Разработчики: команда проекта Perekhod.\n"
         "Связь с разработчиками: раздел замечаний (issues)\n"
         "в репозитории проекта Perekhod.\n"
         "Программа распространяется бесплатно: ее можно\n"
         "свободно использовать, копировать и передавать другим.\n"
         "Программа предоставляется \"как есть\", без каких-либо\n"
         "гарантий. Разработчики не несут ответственности\n"
         "за убытки, возникшие в результате использования\n"
         "программы. Перед изготовлением изделия проверьте\n"
         "результаты расчета.\n"
         "\n"
         "ВНИМАНИЕ!. Файл описания работы программы может появится\n"
         "в той же папке, где расположен ехе-файл программы.\n"
         "Создать файл описания работы?"),
      otherName, [other] {
        RememberLanguage(other);
        UseLanguage(other);
      }});
  if (!yes) return;
  RunAction([english]() -> CheckResult {
    if (english) {
      CreateEnglishGuide();
    } else {
      CreateFileOpisanie();
    }
    return std::nullopt;
  });
}

void TForm1::ButtonShablonDXFClick() {
  const FieldTexts texts = CurrentTexts();
  PatternDialog dialog(this, data_, texts, showBox);
  dialog.exec();
}

void TForm1::FormClose() {
  showBox(BoxRequest{BoxKind::Message, Shown(Tr(Text::ApplicationTitle)),
                     tr("Надеюсь, Вы довольны результатами работы программы. Успехов!")});
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  // Placed as it opens, with the frame as far as the platform knows it by then,
  // and again once the window is up.
  KeepOnScreen();
  if (!framePlaced_ && windowHandle() != nullptr) windowHandle()->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // A window manager frames a window about when it maps it, and may move it
  // then. Each exposure or move of the shown window places it again, until one
  // comes with the frame, title bar included, known; from then on the window
  // stays where the user puts it.
  QWindow* window = windowHandle();
  const bool shownOrMoved = event->type() == QEvent::Expose || event->type() == QEvent::Move;
  if (watched == window && shownOrMoved && window->isExposed() && !framePlaced_) {
    KeepOnScreen();
    if (!window->frameMargins().isNull()) {
      framePlaced_ = true;
      window->removeEventFilter(this);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) ShowTexts();
  QWidget::changeEvent(event);
}

}  // namespace perekhod
