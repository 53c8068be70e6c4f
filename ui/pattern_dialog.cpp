#include "ui/pattern_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <string>
#include <variant>

#include "core/errors.h"
#include "core/gore_choice.h"
#include "core/gores.h"
#include "core/layouts/one_part.h"
#include "core/texts.h"
#include "output/outputs.h"
#include "output/self_check_text.h"
#include "ui/number_field.h"
#include "ui/pattern_texts.h"
#include "ui/pattern_view.h"
#include "ui/shown_text.h"

namespace perekhod {

namespace {

// The fields' first values: no allowance, a sheet of 1250 × 2500 mm.
constexpr const char* kFirstSeam = "0";
constexpr const char* kFirstSheetWidth = "1250";
constexpr const char* kFirstSheetLength = "2500";
// The characters an allowance or a sheet side may hold.
constexpr int kNumberLength = 8;

std::string Utf8(const QLineEdit* field) { return field->text().toStdString(); }

std::variant<Sheet, GoreInputFailure> SheetOf(const QLineEdit* width, const QLineEdit* length) {
  return ParseSheetSides(Utf8(width), Utf8(length));
}

}  // namespace

PatternDialog::PatternDialog(QWidget* parent, const RaschetData& data, const FieldTexts& texts,
                             const ShowBox& showBox)
    : QDialog(parent), data_(data), texts_(texts), showBox_(showBox) {
  setWindowTitle(tr("Развертка в масштабе"));
  setSizeGripEnabled(true);

  view = new PatternView(this);
  segments = new QSpinBox(this);
  segments->setRange(1, kMaxSegments);
  seam = new NumberField(QString::fromLatin1(kFirstSeam), kNumberLength, this);
  sheetWidth = new NumberField(QString::fromLatin1(kFirstSheetWidth), kNumberLength, this);
  sheetLength = new NumberField(QString::fromLatin1(kFirstSheetLength), kNumberLength, this);
  fitSheet = new QPushButton(tr("Подобрать"), this);
  problem = new QLabel(this);
  problem->setTextFormat(Qt::PlainText);
  QPalette warning = problem->palette();
  warning.setColor(QPalette::WindowText, Qt::darkRed);
  problem->setPalette(warning);
  selfCheck = new QLabel(this);
  selfCheck->setTextFormat(Qt::PlainText);
  saveDxf = new QPushButton(tr("Сохранить DXF"), this);
  savePdf = new QPushButton(tr("Сохранить PDF (1:1)"), this);
  saveSvg = new QPushButton(tr("Сохранить SVG"), this);
  auto* close = new QPushButton(tr("Закрыть"), this);
  for (QPushButton* button : {fitSheet, saveDxf, savePdf, saveSvg, close})
    button->setAutoDefault(false);

  auto* inputs = new QHBoxLayout;
  inputs->addWidget(new QLabel(tr("Число сегментов:"), this));
  inputs->addWidget(segments);
  inputs->addSpacing(12);
  inputs->addWidget(new QLabel(tr("Припуск на шов, мм:"), this));
  inputs->addWidget(seam);
  inputs->addSpacing(12);
  inputs->addWidget(new QLabel(tr("Лист Ш × Д, мм:"), this));
  inputs->addWidget(sheetWidth);
  inputs->addWidget(new QLabel(QStringLiteral("×"), this));
  inputs->addWidget(sheetLength);
  inputs->addWidget(fitSheet);
  inputs->addStretch();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(saveDxf);
  buttons->addWidget(savePdf);
  buttons->addWidget(saveSvg);
  buttons->addStretch();
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view, 1);
  layout->addLayout(inputs);
  layout->addWidget(problem);
  layout->addWidget(selfCheck);
  layout->addLayout(buttons);

  connect(segments, &QSpinBox::valueChanged, this, [this] { Refresh(); });
  for (QLineEdit* field : {seam, sheetWidth, sheetLength})
    connect(field, &QLineEdit::textChanged, this, [this] { Refresh(); });
  connect(fitSheet, &QPushButton::clicked, this, [this] { FitToSheet(); });
  connect(saveDxf, &QPushButton::clicked, this, [this] { Save(OutputKind::Dxf); });
  connect(savePdf, &QPushButton::clicked, this, [this] { Save(OutputKind::Pdf); });
  connect(saveSvg, &QPushButton::clicked, this, [this] { Save(OutputKind::Svg); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  // Roomy where the screen allows; the layout's least size wins on a small one.
  QSize size(900, 640);
  if (const QScreen* shownOn = parent ? parent->screen() : QGuiApplication::primaryScreen())
    size = size.boundedTo(shownOn->availableGeometry().size() * 9 / 10);
  resize(size);
  Refresh();
}

void PatternDialog::Refresh() {
  std::optional<ConcentricPattern> pattern;
  QString why;
  QString check;
  bool checked = false;
  const auto allowance = ParseSeam(Utf8(seam));
  if (const auto* failure = std::get_if<GoreInputFailure>(&allowance)) {
    why = Shown(failure->message);
  } else {
    const auto split = ChooseSplit(data_, {std::get<long double>(allowance), segments->value()});
    if (const auto* failure = std::get_if<GoreInputFailure>(&split)) {
      why = Shown(failure->message);
    } else {
      try {
        pattern = BuildConcentricPattern(data_, std::get<GoreSplit>(split));
        check = Shown(SelfCheckText(pattern->check));
        checked = true;
      } catch (const PlatformError& error) {
        check = SelfCheckFailedLine(error.what());
      }
    }
  }
  const auto sheet = SheetOf(sheetWidth, sheetLength);
  if (const auto* failure = std::get_if<GoreInputFailure>(&sheet); failure && why.isEmpty())
    why = Shown(failure->message);

  QStringList lines;
  if (pattern) {
    lines = PatternDimensionLines(*pattern, data_);
  }
  view->setDrawing(pattern ? std::optional<Layout>(OnePartLayout(pattern->part)) : std::nullopt, lines);
  pattern_ = std::move(pattern);
  problem->setText(why);
  selfCheck->setText(check);
  const bool sheetAdmitted = std::holds_alternative<Sheet>(sheet);
  for (QPushButton* button : {saveDxf, savePdf, saveSvg})
    button->setEnabled(checked && sheetAdmitted);
  fitSheet->setEnabled(std::holds_alternative<long double>(allowance) && sheetAdmitted);
}

void PatternDialog::FitToSheet() {
  const auto allowance = ParseSeam(Utf8(seam));
  const auto sheet = SheetOf(sheetWidth, sheetLength);
  if (!std::holds_alternative<long double>(allowance) || !std::holds_alternative<Sheet>(sheet))
    return;  // refused already; the button is disabled
  const auto fitted = ChooseSplit(data_, {std::get<long double>(allowance), std::get<Sheet>(sheet)});
  if (const auto* failure = std::get_if<GoreInputFailure>(&fitted)) {
    problem->setText(Shown(failure->message));
    return;
  }
  segments->setValue(std::get<GoreSplit>(fitted).segments);
}

void PatternDialog::Save(OutputKind kind) {
  if (!pattern_) return;
  std::string name;
  try {
    // The dialog's template is tiled on A4.
    const ShapePattern pattern = *pattern_;
    name = WriteOutput(kind, {data_, texts_, &pattern, Utf8(seam), Paper::A4});
  } catch (const PlatformError& error) {
    showBox_(BoxRequest{BoxKind::Error, Shown(Tr(Text::ApplicationTitle)),
                        Shown(ErrorBoxText(error.what()))});
    return;
  }
  showBox_(BoxRequest{BoxKind::Message, Shown(Tr(Text::ApplicationTitle)),
                      WrittenFileMessage(name)});
}

}  // namespace perekhod
