#pragma once
// The dialog "Развертка в масштабе": the calculated pattern drawn to scale, the
// number of gores, the seam allowance and a sheet whose size picks the least
// number of gores; the offset of the axes, where the seam lies and the bend
// lines, with the transition seen from the side; the nesting of a job on sheets,
// whose files go into a folder the user chooses; the model's self-check, and the
// buttons that write the drawing files into the current directory, all under the
// command line's names. The dialog shows and forwards: the model builds and
// checks, the layouts place, the writers write, and every box goes through the
// seam the main window hands it. It leaves the record and the main window as
// they are.

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/layouts/nesting.h"
#include "core/raschet_data.h"
#include "core/shapes/concentric_cone.h"
#include "core/gore_choice.h"
#include "core/shapes/eccentric_cone.h"
#include "core/shapes/shape.h"
#include "output/outputs.h"
#include "ui/message_boxes.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabBar;
class QThread;

namespace perekhod {

class PatternView;
class SideSketch;

class PatternDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(PatternDialog)

 public:
  using ShowBox = std::function<bool(const BoxRequest&)>;

  // `data` is a calculated record and `texts` the field texts it came from (they
  // name the files); both must outlive the dialog, as must `showBox`.
  PatternDialog(QWidget* parent, const RaschetData& data, const FieldTexts& texts,
                const ShowBox& showBox);
  // Waits for a nesting still being computed.
  ~PatternDialog() override;

  // The gore shown, built and checked, of a concentric transition (no offset);
  // none while an input is refused.
  const ConcentricPattern* pattern() const { return pattern_ ? std::get_if<ConcentricPattern>(&*pattern_) : nullptr; }
  // The gores shown of an eccentric transition (an offset above 0).
  const EccentricPattern* eccentric() const { return pattern_ ? std::get_if<EccentricPattern>(&*pattern_) : nullptr; }
  // The nesting shown while "Раскрой" is on and every input is admitted. It is
  // computed apart from the window, which stays live meanwhile, as is the
  // split "Подобрать по листам" chooses: both show once nestBusy() is false.
  const std::optional<Nest>& nest() const { return nest_; }
  bool nestBusy() const { return nestThread_ != nullptr || choiceThread_ != nullptr; }

  PatternView* view;
  QSpinBox* segments;       // 1 to 100
  QLineEdit* seam;          // the allowance in mm
  QLineEdit* sheetWidth;    // W, mm
  QLineEdit* sheetLength;   // L, mm
  QPushButton* fitSheet;    // "Подобрать": the least n whose gore fits the sheet
  QLineEdit* offset;        // e, mm: 0 is the concentric transition
  QComboBox* seamAt;        // the seam on the shortest or the longest generator
  QCheckBox* bendLinesOn;
  QLineEdit* bendLines;     // 2 to 360 equal parts of the large end
  SideSketch* side;
  QGroupBox* nesting;       // "Раскрой", checkable
  QLineEdit* quantity;      // transitions, 1 to 10000
  QLineEdit* gap;           // between parts, mm
  QLineEdit* margin;        // from the sheet's edge, mm
  QPushButton* fitNest;     // the split that needs the fewest sheets
  QLabel* nestSummary;      // the sheets, the parts and the usage
  QPushButton* saveNest;    // each distinct sheet's DXF and the overview PDF
  QTabBar* sheets;          // one tab for each distinct sheet
  PatternView* sheetView;   // the sheet of the tab chosen, with its parts
  QLabel* problem;          // why an input is refused; empty when none is
  QLabel* selfCheck;        // the self-check line of the pattern shown
  QPushButton* saveDxf;
  QPushButton* savePdf;
  QPushButton* saveSvg;

  // The seam through which "Сохранить раскрой" asks for its folder: the folder
  // chosen, or none when the user cancels. Tests replace it.
  std::function<std::optional<QString>()> chooseFolder;

 private:
  // Rebuilds the pattern, the side view and the nesting from the inputs: a
  // refused input empties what depends on it, says why and disables the buttons
  // that write.
  void Refresh();
  // What a nesting is computed from: the pattern, how many transitions, the
  // settings; and the Refresh it is of.
  struct NestJob {
    ShapePattern pattern;
    int quantity = 0;
    NestSettings settings;
    unsigned generation = 0;
  };
  // Computes the job on a thread of its own; its outcome shows if no Refresh
  // came after it, and the job waiting, if any, starts next.
  void StartNest(NestJob job);
  // Shows the nesting's outcome, or that it is being computed, and enables the
  // buttons that write when nothing is refused.
  void ShowNest();
  // Shows the distinct sheet of the tab chosen.
  void ShowSheet();
  // Sets the number of gores to the least that fits the sheet, or says why none does.
  void FitToSheet();
  // Sets the number of gores to the one whose nesting needs the fewest sheets,
  // chosen on a thread of its own; or says why none fits.
  void FitToNest();
  // Writes the drawing of `kind` through the outputs' table and reports it
  // through the seam.
  void Save(OutputKind kind);
  // Writes the nesting shown into the folder the user chooses, under the
  // command line's names, and reports it through the seam.
  void SaveNest();

  QWidget* sheetPanel_;                   // the sheets' tabs and view, shown with "Раскрой"
  std::optional<ShapePattern> pattern_;   // what the view and the files draw
  std::optional<EccentricShape> shape_;  // the admitted offset (0: concentric) and seam
  std::optional<Nest> nest_;
  Sheet nestSheet_;                     // the sheet nest_ is on
  std::optional<QString> nestRefusal_;  // why the nesting is refused
  bool writable_ = false;               // drawn, checked and every input admitted
  QThread* nestThread_ = nullptr;       // the nesting being computed
  QThread* choiceThread_ = nullptr;     // the split by sheets being chosen
  bool choosable_ = false;              // the inputs admit choosing the split by sheets
  std::unique_ptr<NestJob> pendingNest_;  // the latest job asked for meanwhile
  unsigned nestGeneration_ = 0;         // counts the Refreshes
  const RaschetData& data_;
  const FieldTexts& texts_;
  const ShowBox& showBox_;
};

}  // namespace perekhod
