#pragma once
// The main window Form1 of class TForm1: the 33 controls of its layout table and
// the button of the pattern dialog, the event handlers, and the one calculation record. The window shows and forwards:
// checks, formulas, texts and files come from core/ and output/.

#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <string>

#include "core/checks.h"
#include "core/raschet_data.h"
#include "ui/message_boxes.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace perekhod {

class EditField;
class SketchPicture;
struct RezultTexts;

class TForm1 : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TForm1)

 public:
  // Creates the window and every control from the layout table, in the input state.
  explicit TForm1(QWidget* parent = nullptr);

  // The controls, in creation (stacking) order.
  SketchPicture* ImagePerexod;
  QLabel* LabelVvod;
  SketchPicture* ImageRazv1;
  QLabel* Label1Grad;
  QLabel* LabelRk;
  QLabel* LabelRkm;
  QLabel* LabelB1;
  QLabel* LabelB2;
  SketchPicture* ImageRazv2;
  QLabel* Label2Grad;
  QLabel* LabelSpravka;
  QLabel* LabelZZZ;
  QLabel* LabelObjectSnap;
  QLabel* LabelDv;
  QLabel* LabelDn;
  QLabel* LabelH;
  QLabel* LabelS;
  QLabel* Lab2Grad;
  QLabel* Lab1Grad;
  QLabel* LabB1;
  QLabel* LabB2;
  QLabel* LabRk;
  QLabel* LabRkm;
  EditField* EditDv;
  EditField* EditDn;
  EditField* EditH;
  EditField* EditS;
  QPushButton* ButtonRaschetRazv;
  QPushButton* ButtonFileSCR;
  QPushButton* ButtonNewRaschet;
  QPushButton* ButtonAboutProgram;
  QPushButton* ButtonSaveRezult;
  EditField* EditObjectSnap;
  // Beyond the 33 controls of the layout: opens the pattern to scale.
  QPushButton* ButtonShablonDXF;

  // Event handlers, wired by the layout table.
  // The optimal height for the typed diameters into EditH; a locked EditH (the
  // result state) is left as it is, since the files take their names from it.
  void ImagePerexodMouseDown();
  // The dimension fields: a comma types ".", one "." per field (a selected point
  // that the keystroke replaces does not count), digits, backspace.
  void EditSKeyPress(QLineEdit& field, QChar& key);
  // The object-snap field: digits and backspace.
  void EditObjectSnapKeyPress(QLineEdit& field, QChar& key);
  // Checks, calculates, and on success enters the result state with its texts.
  void ButtonRaschetRazvClick();
  // The drawing script, named after the field texts, into the current directory;
  // the button's caption names the file once it is written.
  void ButtonFileSCRClick();
  // The calculation report into the current directory; the caption says so once written.
  void ButtonSaveRezultClick();
  // Back to the input state; field texts, record and credit label stay.
  void ButtonNewRaschetClick();
  // The about box; Yes writes the description file (in English the English
  // guide), and its third button turns the window into the other language and
  // keeps that choice for the next start.
  void ButtonAboutProgramClick();
  // The dialog "Развертка в масштабе" for the calculated record; the window's
  // state is the same when it closes.
  void ButtonShablonDXFClick();
  // The farewell message while the window closes.
  void FormClose();

  // The seam through which every box is shown; answers true for Yes. Tests
  // replace it to read and answer the boxes without blocking.
  std::function<bool(const BoxRequest&)> showBox;

  const RaschetData& data() const { return data_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // A change of the language shows every text in the new one.
  void changeEvent(QEvent* event) override;

 private:
  // Runs a handler's action: a returned check failure goes to the message box and
  // focuses its field; a PlatformError goes to the error box. The action stops there.
  void RunAction(const std::function<CheckResult()>& action);
  void ShowBox(BoxKind kind, const char* title, std::string_view text);

  FieldTexts CurrentTexts() const;
  EditField* FieldEdit(Field field) const;
  void SetInputFieldsEnabled(bool enabled);
  void ShowRezult(const RezultTexts& texts);
  // Shows every text that the language changes as the window's state has it:
  // the captions of the layout, the help or the results' summary, the file
  // buttons' captions before and after their files are written.
  void ShowTexts();
  // Moves the window, frame and all, just enough to lie on its screen's available
  // area; a window that lies there stays where it is.
  void KeepOnScreen();

  RaschetData data_;
  bool framePlaced_ = false;  // placed again with its frame, once that is known
  // What LabelSpravka shows: the help, the help as a new calculation leaves it,
  // or the summary of the record's results.
  enum class Spravka { Help, AfterReset, Summary } spravka_ = Spravka::Help;
  std::string scriptName_;     // the script written in this result state, if any
  bool reportWritten_ = false;  // the report written in this result state
};

}  // namespace perekhod
