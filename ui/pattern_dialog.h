#pragma once
// The dialog "Развертка в масштабе": the calculated pattern drawn to scale, the
// number of gores, the seam allowance and a sheet whose size picks the least
// number of gores, the model's self-check, and the buttons that write the drawing
// files into the current directory under the command line's names. The dialog
// shows and forwards: the model builds and checks, the writers write, and every
// box goes through the seam the main window hands it. It leaves the record and
// the main window as they are.

#include <QCoreApplication>
#include <QDialog>
#include <functional>
#include <optional>

#include "core/raschet_data.h"
#include "core/shapes/concentric_cone.h"
#include "output/outputs.h"
#include "ui/message_boxes.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace perekhod {

class PatternView;

class PatternDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(PatternDialog)

 public:
  using ShowBox = std::function<bool(const BoxRequest&)>;

  // `data` is a calculated record and `texts` the field texts it came from (they
  // name the files); both must outlive the dialog, as must `showBox`.
  PatternDialog(QWidget* parent, const RaschetData& data, const FieldTexts& texts,
                const ShowBox& showBox);

  // The gore shown, built and checked; none while an input is refused.
  const std::optional<ConcentricPattern>& pattern() const { return pattern_; }

  PatternView* view;
  QSpinBox* segments;       // 1 to 100
  QLineEdit* seam;          // the allowance in mm
  QLineEdit* sheetWidth;    // W, mm
  QLineEdit* sheetLength;   // L, mm
  QPushButton* fitSheet;    // "Подобрать": the least n whose gore fits the sheet
  QLabel* problem;          // why an input is refused; empty when none is
  QLabel* selfCheck;        // the self-check line of the pattern shown
  QPushButton* saveDxf;
  QPushButton* savePdf;
  QPushButton* saveSvg;

 private:
  // Rebuilds the pattern from the inputs: a refused count or allowance empties
  // the drawing; any refused input says why and disables the buttons that write.
  void Refresh();
  // Sets the number of gores to the least that fits the sheet, or says why none does.
  void FitToSheet();
  // Writes the drawing of `kind` through the outputs' table and reports it
  // through the seam.
  void Save(OutputKind kind);

  std::optional<ConcentricPattern> pattern_;
  const RaschetData& data_;
  const FieldTexts& texts_;
  const ShowBox& showBox_;
};

}  // namespace perekhod
