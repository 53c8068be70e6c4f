/*
 * Turns the dialog's fields into a flat pattern, drawings and saved files. An edit leads to
 * Refresh, which drops the earlier results, reads the fields again, builds the pattern in place
 * and hands a nesting job to a worker thread; the handler set up in StartNest stores the outcome
 * and ShowNest displays it. A generation counter, raised by each Refresh, lets results for older
 * inputs be recognised and dropped. The two fitting commands end by setting the segment count,
 * which leads back to Refresh. The save commands write what the last Refresh and nesting left.
 */
#include "ui/pattern_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QThread>
#include <algorithm>
#include <memory>
#include <string>
#include <variant>

#include "core/errors.h"
#include "core/gore_choice.h"
#include "core/gores.h"
#include "core/nest_choice.h"
#include "core/shapes/shape.h"
#include "core/shapes/shape_inputs.h"
#include "core/shapes/side_view.h"
#include "core/texts.h"
#include "output/nest_texts.h"
#include "output/outputs.h"
#include "output/self_check_text.h"
#include "ui/number_field.h"
#include "ui/pattern_texts.h"
#include "ui/pattern_view.h"
#include "ui/shown_text.h"

namespace perekhod {

namespace {

// The line as the label wraps it: a number stays on the line of its unit ("%",
// "мм", "mm").
QString UnitsKept(QString text) {
  // The lookahead matches the blank but not the unit, so the replacement swaps just the blank for
  // a no-break space: "87 %" keeps its "%" and can no longer be split there.
  static const QRegularExpression beforeUnit(QStringLiteral(" (?=%|мм|mm)"));
  return text.replace(beforeUnit, QStringLiteral("\u00A0"));
}

// The fields' first values: no allowance, a sheet of 1250 × 2500 mm, no offset,
// bend lines (when asked for) every 30°, one transition 10 mm apart and from the
// sheet's edge.
constexpr const char* kFirstSeam = "0";
constexpr const char* kFirstSheetWidth = "1250";
constexpr const char* kFirstSheetLength = "2500";
constexpr const char* kFirstOffset = "0";
constexpr const char* kFirstBendLines = "12";
constexpr const char* kFirstQuantity = "1";
constexpr const char* kFirstGap = "10";
constexpr const char* kFirstMargin = "10";
// The characters a number of mm may hold, a count of bend lines and a quantity.
constexpr int kNumberLength = 8;
constexpr int kBendLinesLength = 3;
constexpr int kQuantityLength = 5;

std::string Utf8(const QLineEdit* field) { return field->text().toStdString(); }

std::variant<Sheet, GoreInputFailure> SheetOf(const QLineEdit* width, const QLineEdit* length) {
  return ParseSheetSides(Utf8(width), Utf8(length));
}

// The nesting's settings read from its fields, or the first refusal's message.
std::variant<NestSettings, std::string> NestSettingsOf(const Sheet& sheet, const QLineEdit* gap,
                                                       const QLineEdit* margin) {
  // Gap and margin are parsed apart, then checked together with the sheet. The first failure
  // returns at once, so the std::get calls below meet a number in both variants.
  const auto between = ParseGap(Utf8(gap));
  if (const auto* failure = std::get_if<NestFailure>(&between)) return NestFailureText(*failure);
  const auto edge = ParseMargin(Utf8(margin));
  if (const auto* failure = std::get_if<NestFailure>(&edge)) return NestFailureText(*failure);
  NestSettings settings{sheet, std::get<long double>(between), std::get<long double>(edge)};
  if (const auto failure = CheckNestSettings(settings)) return NestFailureText(*failure);
  return settings;
}

}  // namespace

// Creates the widgets with their first values, lays them out, and connects the signals last.
// Setting the first values therefore triggers nothing, and the single Refresh at the end sees a
// complete dialog.
PatternDialog::PatternDialog(QWidget* parent, const RaschetData& data, const FieldTexts& texts,
                             const ShowBox& showBox)
    : QDialog(parent), data_(data), texts_(texts), showBox_(showBox) {
  setWindowTitle(tr("Развертка в масштабе"));
  setSizeGripEnabled(true);

  view = new PatternView(this);
  segments = new QSpinBox(this);
  // The range also moves the spin box's initial 0 up to 1, so the dialog opens with one segment.
  segments->setRange(1, kMaxSegments);
  seam = new NumberField(QString::fromLatin1(kFirstSeam), kNumberLength, this);
  sheetWidth = new NumberField(QString::fromLatin1(kFirstSheetWidth), kNumberLength, this);
  sheetLength = new NumberField(QString::fromLatin1(kFirstSheetLength), kNumberLength, this);
  fitSheet = new QPushButton(tr("Подобрать"), this);
  offset = new NumberField(QString::fromLatin1(kFirstOffset), kNumberLength, this);
  seamAt = new QComboBox(this);
  // The order matters: Refresh reads index 0 as SeamAt::Shortest and any other index as
  // SeamAt::Longest.
  seamAt->addItem(tr("по короткой образующей"));
  seamAt->addItem(tr("по длинной образующей"));
  bendLinesOn = new QCheckBox(tr("Линии гиба:"), this);
  bendLines = new NumberField(QString::fromLatin1(kFirstBendLines), kBendLinesLength, this);
  side = new SideSketch(this);
  nesting = new QGroupBox(tr("Раскрой"), this);
  nesting->setCheckable(true);
  // A group box becomes checked when it is made checkable, so it is unchecked here. While
  // unchecked it disables its child widgets.
  nesting->setChecked(false);
  quantity = new NumberField(QString::fromLatin1(kFirstQuantity), kQuantityLength, nesting);
  gap = new NumberField(QString::fromLatin1(kFirstGap), kNumberLength, nesting);
  margin = new NumberField(QString::fromLatin1(kFirstMargin), kNumberLength, nesting);
  fitNest = new QPushButton(tr("Подобрать по листам"), nesting);
  nestSummary = new QLabel(nesting);
  nestSummary->setTextFormat(Qt::PlainText);
  // A long summary wraps beside the button rather than widen the dialog.
  nestSummary->setWordWrap(true);
  saveNest = new QPushButton(tr("Сохранить раскрой"), nesting);
  sheetPanel_ = new QWidget(this);
  sheets = new QTabBar(sheetPanel_);
  sheets->setDrawBase(false);
  sheetView = new PatternView(sheetPanel_);
  sheetView->setSheetShown(true);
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
  // Push buttons in a QDialog are auto-default, so Enter typed in a field would click one of them.
  // Switching this off lets Enter in a number field neither save nor close.
  for (QPushButton* button : {fitSheet, fitNest, saveNest, saveDxf, savePdf, saveSvg, close})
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

  auto* shape = new QHBoxLayout;
  shape->addWidget(new QLabel(tr("Смещение осей e, мм:"), this));
  shape->addWidget(offset);
  shape->addSpacing(12);
  shape->addWidget(new QLabel(tr("Шов:"), this));
  shape->addWidget(seamAt);
  shape->addSpacing(12);
  shape->addWidget(bendLinesOn);
  shape->addWidget(bendLines);
  shape->addStretch();

  auto* nestInputs = new QHBoxLayout;
  nestInputs->addWidget(new QLabel(tr("Количество, шт:"), nesting));
  nestInputs->addWidget(quantity);
  nestInputs->addSpacing(12);
  nestInputs->addWidget(new QLabel(tr("Зазор, мм:"), nesting));
  nestInputs->addWidget(gap);
  nestInputs->addSpacing(12);
  nestInputs->addWidget(new QLabel(tr("Поле, мм:"), nesting));
  nestInputs->addWidget(margin);
  nestInputs->addSpacing(12);
  nestInputs->addWidget(fitNest);
  nestInputs->addStretch();
  auto* nestOutcome = new QHBoxLayout;
  nestOutcome->addWidget(nestSummary, 1);
  nestOutcome->addWidget(saveNest);
  auto* nestLayout = new QVBoxLayout(nesting);
  nestLayout->addLayout(nestInputs);
  nestLayout->addLayout(nestOutcome);

  // The gores' inputs take the whole width; the side sketch stands beside the
  // shape's inputs and the nesting, so that the least width fits a small screen.
  auto* fields = new QVBoxLayout;
  fields->addLayout(shape);
  fields->addWidget(nesting);
  auto* beside = new QHBoxLayout;
  beside->addLayout(fields, 1);
  beside->addWidget(side);
  auto* controls = new QVBoxLayout;
  controls->addLayout(inputs);
  controls->addLayout(beside);

  auto* sheetLayout = new QVBoxLayout(sheetPanel_);
  sheetLayout->setContentsMargins(0, 0, 0, 0);
  // Without spacing or margins the tabs sit directly on the sheet's drawing.
  sheetLayout->setSpacing(0);
  sheetLayout->addWidget(sheets);
  sheetLayout->addWidget(sheetView, 1);
  auto* drawings = new QHBoxLayout;
  drawings->addWidget(view, 3);
  drawings->addWidget(sheetPanel_, 2);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(saveDxf);
  buttons->addWidget(savePdf);
  buttons->addWidget(saveSvg);
  buttons->addStretch();
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(drawings, 1);
  layout->addLayout(controls);
  layout->addWidget(problem);
  layout->addWidget(selfCheck);
  layout->addLayout(buttons);

  // These signals also fire when code changes a value, which is how a fitted segment count gets
  // its pattern rebuilt.
  connect(segments, &QSpinBox::valueChanged, this, [this] { Refresh(); });
  for (QLineEdit* field : {seam, sheetWidth, sheetLength, offset, bendLines, quantity, gap, margin})
    connect(field, &QLineEdit::textChanged, this, [this] { Refresh(); });
  connect(seamAt, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  connect(bendLinesOn, &QCheckBox::toggled, this, [this] { Refresh(); });
  connect(nesting, &QGroupBox::toggled, this, [this] { Refresh(); });
  connect(sheets, &QTabBar::currentChanged, this, [this] { ShowSheet(); });
  connect(fitSheet, &QPushButton::clicked, this, [this] { FitToSheet(); });
  connect(fitNest, &QPushButton::clicked, this, [this] { FitToNest(); });
  connect(saveDxf, &QPushButton::clicked, this, [this] { Save(OutputKind::Dxf); });
  connect(savePdf, &QPushButton::clicked, this, [this] { Save(OutputKind::Pdf); });
  connect(saveSvg, &QPushButton::clicked, this, [this] { Save(OutputKind::Svg); });
  connect(saveNest, &QPushButton::clicked, this, [this] { SaveNest(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // SaveNest asks for its folder through this callable. The file dialog returns an empty string
  // when cancelled, which becomes nullopt here.
  chooseFolder = [this]() -> std::optional<QString> {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Папка для файлов раскроя"), QDir::currentPath());
    if (folder.isEmpty()) return std::nullopt;
    return folder;
  };

  // Roomy where the screen allows; the layout's least size wins on a small one.
  QSize size(1000, 720);
  // Each side is limited separately to nine tenths of the free screen area: with 1280 × 720
  // available the bound is 1152 × 648 and the dialog becomes 1000 × 648. With no screen known, the
  // size stays as it is.
  if (const QScreen* shownOn = parent ? parent->screen() : QGuiApplication::primaryScreen())
    size = size.boundedTo(shownOn->availableGeometry().size() * 9 / 10);
  resize(size);
  Refresh();
}

PatternDialog::~PatternDialog() {
  // A nesting or a choice still being computed ends before the parts it reads go.
  for (QThread* thread : {nestThread_, choiceThread_}) {
    if (!thread) continue;
    // Disconnecting first keeps the finished handlers from running on a dialog being destroyed.
    // wait() then blocks until the computation ends, since nothing here interrupts it, and the
    // thread object may be deleted only after that.
    thread->disconnect(this);
    thread->wait();
    delete thread;
  }
}

// Recomputes all results from the fields. A refusal does not end the method: the remaining fields
// are still read, so the side view, the buttons and the enabled states match the input even when
// no pattern can be built.
void PatternDialog::Refresh() {
  pattern_.reset();
  shape_.reset();
  nest_.reset();
  nestRefusal_.reset();
  // A running thread is not stopped; its handler compares numbers instead. A job started as
  // generation 4 is dropped on arrival if an edit has made this 5.
  ++nestGeneration_;  // what is being nested no longer shows
  pendingNest_.reset();
  QString why;
  // Keeps the first message and ignores later ones, so the order of the checks below decides which
  // is shown: seam allowance, offset, bend lines, split, sheet, quantity, then gap and margin.
  const auto refuse = [&why](const std::string& message) {
    if (why.isEmpty()) why = Shown(message);
  };
  QString check;

  const auto allowance = ParseSeam(Utf8(seam));
  if (const auto* failure = std::get_if<GoreInputFailure>(&allowance)) refuse(failure->message);
  // Stays empty unless the offset both parses and is admitted for this data. Later steps test it
  // to tell a refused offset from a real 0.
  std::optional<long double> e;
  const auto typedOffset = ParseOffset(Utf8(offset));
  if (const auto* failure = std::get_if<ShapeInputFailure>(&typedOffset)) {
    refuse(failure->message);
  } else if (const auto refused = CheckOffset(data_, std::get<long double>(typedOffset))) {
    refuse(refused->message);
  } else {
    e = std::get<long double>(typedOffset);
  }
  // A refused offset counts as 0 here just to complete the value; shape_ is set further down only
  // when e holds a number.
  const EccentricShape shape{e.value_or(0), seamAt->currentIndex() == 0 ? SeamAt::Shortest : SeamAt::Longest};
  int bends = 0;  // none asked for
  // Separate from bends, because 0 is a valid count meaning no bend lines and cannot also signal a
  // refusal.
  bool bendsAdmitted = true;
  bendLines->setEnabled(bendLinesOn->isChecked());
  if (bendLinesOn->isChecked()) {
    const auto typed = ParseBendLines(Utf8(bendLines));
    if (const auto* failure = std::get_if<ShapeInputFailure>(&typed)) {
      refuse(failure->message);
      bendsAdmitted = false;
    } else {
      bends = std::get<int>(typed);
    }
  }
  // The choice of seam applies only when the axes are offset. At e = 0 the box is disabled and the
  // side view gets no seam; at e = 25 it gets the chosen one.
  seamAt->setEnabled(e && *e > 0);
  side->setView(TransitionSideView(data_, e.value_or(0)),
                e && *e > 0 ? std::optional<SeamAt>(shape.seam) : std::nullopt);

  std::optional<Layout> drawing;
  QStringList lines;
  if (e) shape_ = shape;
  // The count from the spin box is passed here, where FitToSheet passes a sheet to the same
  // function. A count can therefore be refused, which leaves pattern_ empty.
  if (std::holds_alternative<long double>(allowance) && e && bendsAdmitted) {
    const auto split = ChooseShapeSplit(data_, shape, {std::get<long double>(allowance), segments->value()});
    if (const auto* failure = std::get_if<GoreInputFailure>(&split)) {
      refuse(failure->message);
    } else {
      try {
        // The offset selects which alternative the stored variant holds, and each has its own
        // builder and dimension lines. emplace returns a reference into pattern_, so built stays
        // valid while pattern_ is left untouched.
        if (*e == 0) {
          const auto& built = std::get<ConcentricPattern>(
              pattern_.emplace(BuildConcentricPattern(data_, std::get<GoreSplit>(split), bends)));
          check = Shown(SelfCheckText(built.check));
          lines = PatternDimensionLines(built, data_);
        } else {
          const auto& built = std::get<EccentricPattern>(
              pattern_.emplace(BuildEccentricPattern(data_, shape, std::get<GoreSplit>(split), bends)));
          check = Shown(SelfCheckText(built.check));
          lines = EccentricDimensionLines(built, std::get<GoreSplit>(split));
        }
        drawing = DrawingLayout(*pattern_);
      } catch (const PlatformError& error) {
        // DrawingLayout can throw after pattern_ has been filled, so the pattern is removed here
        // too. The error goes to the self-check line rather than to why; saving is still blocked,
        // because writable_ needs a pattern.
        pattern_.reset();
        lines.clear();
        check = SelfCheckFailedLine(error.what());
      }
    }
  }
  const auto sheet = SheetOf(sheetWidth, sheetLength);
  if (const auto* failure = std::get_if<GoreInputFailure>(&sheet)) refuse(failure->message);

  std::optional<NestJob> job;
  if (nesting->isChecked()) {
    const auto count = ParseQuantity(Utf8(quantity));
    if (const auto* failure = std::get_if<NestFailure>(&count)) refuse(NestFailureText(*failure));
    if (const auto* admitted = std::get_if<Sheet>(&sheet)) {
      const auto settings = NestSettingsOf(*admitted, gap, margin);
      if (const auto* failure = std::get_if<std::string>(&settings)) refuse(*failure);
      // The job takes its own copy of the pattern, so a later Refresh may reset pattern_ while the
      // worker is still reading. It also carries the current generation, by which its result will
      // be judged.
      if (std::holds_alternative<int>(count) && std::holds_alternative<NestSettings>(settings) && pattern_) {
        job = NestJob{*pattern_, std::get<int>(count), std::get<NestSettings>(settings), nestGeneration_};
      }
    }
  }

  // When nothing was built the drawing is empty, so the previous one does not stay on view beside
  // a refusal.
  view->setDrawing(std::move(drawing), lines);
  problem->setText(why);
  selfCheck->setText(check);
  // A refusal from any field read above blocks saving. The sheet's sides are among them even while
  // nesting is unchecked.
  writable_ = pattern_ && why.isEmpty();
  // Fitting needs the allowance, the offset and the sheet, but not an accepted split. If the
  // present segment count is refused, the button stays available to find another.
  const bool gores = std::holds_alternative<long double>(allowance) && e && std::holds_alternative<Sheet>(sheet);
  fitSheet->setEnabled(gores);
  // Kept as a member because a choice that ends later must restore the button according to the
  // fields at that time. Nesting has to be checked, or the button would be enabled inside an
  // unchecked group.
  choosable_ = gores && nesting->isChecked();
  fitNest->setEnabled(choosable_ && !choiceThread_);
  sheetPanel_->setVisible(nesting->isChecked());
  if (job) {
    // At most one nesting runs at a time, with one job waiting. If generations 6 and 7 are typed
    // while 5 is running, the job of 6 is discarded by the next Refresh and 7 starts when 5 ends.
    if (nestThread_) {
      pendingNest_ = std::make_unique<NestJob>(std::move(*job));
    } else {
      StartNest(std::move(*job));
    }
  }
  // Comes after the problem text and writable_ are set, since ShowNest reads both.
  ShowNest();
}

// Must be called with nestThread_ null, because the pointer is overwritten. The worker uses its
// own job and writes to a shared outcome, which the handler keeps alive as well, so it touches no
// member of the dialog.
void PatternDialog::StartNest(NestJob job) {
  auto outcome = std::make_shared<std::optional<std::variant<Nest, NestFailure>>>();
  // Both values are copied before the job is moved into the worker's lambda.
  const unsigned generation = job.generation;
  const Sheet sheet = job.settings.sheet;
  nestThread_ = QThread::create([job = std::move(job), outcome] {
    *outcome = NestTransitions(job.pattern, job.quantity, job.settings);
  });
  // With the dialog as context the handler is queued to the dialog's thread and runs after the
  // worker function has returned, so outcome is read without a lock.
  connect(nestThread_, &QThread::finished, this, [this, outcome, generation, sheet] {
    nestThread_->deleteLater();
    // Cleared before the calls below: StartNest needs a free slot, and ShowNest takes a non-null
    // pointer as work in progress.
    nestThread_ = nullptr;
    if (generation == nestGeneration_ && *outcome) {
      if (const auto* failure = std::get_if<NestFailure>(&**outcome)) {
        nestRefusal_ = Shown(NestFailureText(*failure));
      } else {
        nest_ = std::get<Nest>(std::move(**outcome));
        // The sheet is stored with the nest it produced, so that the summary describes the two
        // together.
        nestSheet_ = sheet;
      }
    }
    // Runs even when the finished result was stale, which is the usual reason for a job to be
    // waiting. It precedes ShowNest so that the progress text already covers the new thread.
    if (pendingNest_) {
      NestJob next = std::move(*pendingNest_);
      pendingNest_.reset();
      StartNest(std::move(next));
    }
    ShowNest();
  });
  nestThread_->start();
}

// Shows the nesting's present state: a nest gives the summary and the tabs, a refusal goes to the
// problem line, and otherwise a running thread gives the progress text.
void PatternDialog::ShowNest() {
  const bool busy = nestThread_ != nullptr && !nest_ && !nestRefusal_;
  nestSummary->setText(nest_ ? UnitsKept(Shown(NestSummaryLine(*nest_, nestSheet_)))
                             : busy && nesting->isChecked() ? tr("Раскрой: идет раскладка деталей…")
                                                            : QString());
  // A message already shown by Refresh has priority and is not overwritten.
  if (nestRefusal_ && problem->text().isEmpty()) problem->setText(*nestRefusal_);
  {
    // Removing and adding tabs emits currentChanged, which would call ShowSheet on a half-filled
    // bar. The signals are blocked for this scope, and ShowSheet is called once afterwards.
    const QSignalBlocker quiet(sheets);
    // Read before the tabs are removed, so the user's place can be restored. With index 2 shown
    // and a new nest of two layouts, the clamp below gives 1; a bar that was empty reports -1,
    // which becomes 0.
    const int shown = sheets->currentIndex();
    while (sheets->count() > 0) sheets->removeTab(0);
    if (nest_) {
      for (std::size_t i = 0; i < nest_->layouts.size(); ++i) {
        // Tabs are added in the order of the layouts, so a tab's index is also its layout's index,
        // as ShowSheet relies on; just the displayed number starts at 1.
        sheets->addTab(NestLayoutTabText(static_cast<int>(i) + 1, nest_->layouts[i].sheets));
      }
      sheets->setCurrentIndex(std::clamp(shown, 0, sheets->count() - 1));
    }
  }
  ShowSheet();
  // The pattern's own files need not wait for a running nesting, but a refused one blocks them.
  // Saving the nest requires a finished result.
  for (QPushButton* button : {saveDxf, savePdf, saveSvg}) button->setEnabled(writable_ && !nestRefusal_);
  saveNest->setEnabled(writable_ && nest_.has_value());
}

void PatternDialog::ShowSheet() {
  const int shown = sheets->currentIndex();
  // An empty tab bar has index -1; the view is then cleared rather than left with a sheet of an
  // earlier nest.
  if (!nest_ || shown < 0) {
    sheetView->setDrawing(std::nullopt, {});
    return;
  }
  sheetView->setDrawing(nest_->layouts.at(static_cast<std::size_t>(shown)).layout, {});
}

// Reads the allowance and the sheet from the fields again, but takes the shape that Refresh
// accepted. It runs on the dialog's thread, unlike FitToNest.
void PatternDialog::FitToSheet() {
  const auto allowance = ParseSeam(Utf8(seam));
  const auto sheet = SheetOf(sheetWidth, sheetLength);
  if (!std::holds_alternative<long double>(allowance) || !std::holds_alternative<Sheet>(sheet) || !shape_)
    return;  // refused already; the button is disabled
  const auto fitted = ChooseShapeSplit(data_, *shape_, {std::get<long double>(allowance), std::get<Sheet>(sheet)});
  if (const auto* failure = std::get_if<GoreInputFailure>(&fitted)) {
    // This message stays until the next Refresh replaces it; the segment count is left as it was.
    problem->setText(Shown(failure->message));
    return;
  }
  // A changed value emits valueChanged and so rebuilds the pattern. An equal value emits nothing,
  // and the pattern already built for that count remains.
  segments->setValue(std::get<GoreSplit>(fitted).segments);
}

// Looks for the segment count on a second thread, apart from nestThread_, so a nesting and a
// choice may run side by side. The running choice is not replaced: while choiceThread_ is set, a
// further call returns.
void PatternDialog::FitToNest() {
  const auto allowance = ParseSeam(Utf8(seam));
  const auto sheet = SheetOf(sheetWidth, sheetLength);
  const auto count = ParseQuantity(Utf8(quantity));
  if (!std::holds_alternative<long double>(allowance) || !std::holds_alternative<Sheet>(sheet) ||
      !std::holds_alternative<int>(count) || !shape_ || choiceThread_)
    return;  // refused already, or being chosen
  const auto settings = NestSettingsOf(std::get<Sheet>(sheet), gap, margin);
  if (!std::holds_alternative<NestSettings>(settings)) return;
  // The choice nests every split: apart from the window, like the nesting.
  // It builds the gores of each split, whose self-check may fail.
  auto outcome = std::make_shared<std::optional<std::variant<int, NestFailure>>>();
  auto broken = std::make_shared<std::optional<std::string>>();
  // Remembered so that the handler can tell whether a Refresh has happened since the start.
  const unsigned generation = nestGeneration_;
  // The captures are copies, so the worker reads no member of the dialog. Inside the lambda seam
  // and quantity are numbers and hide the fields of the same names.
  choiceThread_ = QThread::create([data = data_, shape = *shape_, seam = std::get<long double>(allowance),
                                   quantity = std::get<int>(count), settings = std::get<NestSettings>(settings),
                                   outcome, broken] {
    // An exception leaving the thread's function would end the program, so the error's text is
    // carried to the handler in broken. outcome then stays empty.
    try {
      *outcome = SegmentsForNest(data, shape, seam, quantity, settings);
    } catch (const PlatformError& error) {
      *broken = error.what();
    }
  });
  connect(choiceThread_, &QThread::finished, this, [this, outcome, broken, generation] {
    choiceThread_->deleteLater();
    choiceThread_ = nullptr;
    // Done before the stale check, because choosable_ describes the fields as they are now;
    // returning first would leave the button disabled after an edit.
    fitNest->setEnabled(choosable_);
    // An input typed meanwhile makes the choice stale.
    if (generation != nestGeneration_) return;
    if (*broken) selfCheck->setText(SelfCheckFailedLine(**broken));
    // Empty when the worker caught an error, which the line above has just shown.
    if (!*outcome) return;
    if (const auto* failure = std::get_if<NestFailure>(&**outcome)) {
      problem->setText(Shown(NestFailureText(*failure)));
      return;
    }
    // When the count changes, this calls Refresh through valueChanged, which draws the new pattern
    // and starts its nesting.
    segments->setValue(std::get<int>(**outcome));
  });
  fitNest->setEnabled(false);
  choiceThread_->start();
}

// Writes the present pattern in the given format and reports the result in a box. The allowance
// and the offset are passed as the text typed in their fields, while the geometry comes from
// pattern_.
void PatternDialog::Save(OutputKind kind) {
  if (!pattern_) return;
  std::string name;
  try {
    // The dialog's template is tiled on A4.
    name = WriteOutput(kind, {data_, texts_, &*pattern_, Utf8(seam), Paper::A4, Utf8(offset)});
  } catch (const PlatformError& error) {
    // A failed write is reported here and goes no further, so the dialog stays open with its
    // results intact.
    showBox_(BoxRequest{BoxKind::Error, Shown(Tr(Text::ApplicationTitle)),
                        Shown(ErrorBoxText(error.what()))});
    return;
  }
  showBox_(BoxRequest{BoxKind::Message, Shown(Tr(Text::ApplicationTitle)),
                      WrittenFileMessage(name)});
}

// Asks for a folder first, then writes the nest's files there and lists their names in one
// message.
void PatternDialog::SaveNest() {
  const std::optional<QString> folder = chooseFolder();
  // nest_ is tested after the folder has been chosen. A nest also implies a pattern: Refresh
  // clears both, and a result is accepted only in the generation whose pattern it was made from,
  // so pattern_ can be dereferenced below.
  if (!folder || !nest_) return;  // cancelled
  std::vector<std::string> names;
  try {
    // The overview goes with the sheets: the window has no other PDF of them.
    WriteNestFiles({data_, texts_, &*pattern_, Utf8(seam), Paper::A4, Utf8(offset)}, *nest_, true,
                   folder->toStdString(), [&names](const std::string& name) { names.push_back(name); });
  } catch (const PlatformError& error) {
    // The names gathered before the failure are not listed; the box shows the error alone.
    showBox_(BoxRequest{BoxKind::Error, Shown(Tr(Text::ApplicationTitle)),
                        Shown(ErrorBoxText(error.what()))});
    return;
  }
  // The native separators serve the message; the writer was given the folder as it was chosen.
  showBox_(BoxRequest{BoxKind::Message, Shown(Tr(Text::ApplicationTitle)),
                      WrittenFilesMessage(QDir::toNativeSeparators(*folder), names)});
}

}  // namespace perekhod
