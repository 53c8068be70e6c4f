/*
 * Drives the real main window while its message boxes go to a hook instead of the screen. The hook
 * stores each request in a vector and returns the answer preset by the test, so a click finishes
 * before the next check runs. Helpers fill the fields, press the calculate button and tell the
 * input state from the result state. The derived fixture moves the process to a temporary folder
 * before the test body and back afterwards, since files are written relative to the current
 * folder.
 */
#pragma once
// A shown main window whose boxes are recorded and answered without blocking,
// alone or in a fresh current folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <ostream>
#include <vector>

#include "ui/U_KVELMANTOR.h"
#include "ui/edit_field.h"
#include "ui/sketch_picture.h"

// The bytes of a file; none when it cannot be read.
inline QByteArray Bytes(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

class Form1Test : public ::testing::Test {
 protected:
  // The hook is installed before the window is shown, and it reads answerYes at the moment of the
  // call, so a test may change the answer between clicks.
  Form1Test() {
    form.showBox = [this](const perekhod::BoxRequest& request) {
      boxes.push_back(request);
      return answerYes;
    };
    form.show();
  }

  void SetTexts(const char* dv, const char* dn, const char* h, const char* s,
                const char* objectSnap = "15359") {
    form.EditDv->setText(QString::fromUtf8(dv));
    form.EditDn->setText(QString::fromUtf8(dn));
    form.EditH->setText(QString::fromUtf8(h));
    form.EditS->setText(QString::fromUtf8(s));
    form.EditObjectSnap->setText(QString::fromUtf8(objectSnap));
  }

  void Calculate() { form.ButtonRaschetRazv->click(); }

  bool InResultState() const {
    return !form.EditDv->isEnabled() && !form.ButtonRaschetRazv->isEnabled() &&
           form.ButtonFileSCR->isEnabled() && form.ButtonSaveRezult->isEnabled() &&
           form.ButtonNewRaschet->isEnabled() && form.ButtonShablonDXF->isEnabled();
  }
  bool InInputState() const {
    return form.EditDv->isEnabled() && form.EditObjectSnap->isEnabled() &&
           form.ButtonRaschetRazv->isEnabled() && !form.ButtonFileSCR->isEnabled() &&
           !form.ButtonSaveRezult->isEnabled() && !form.ButtonNewRaschet->isEnabled() &&
           !form.ButtonShablonDXF->isEnabled() && !form.ImageRazv1->isVisible() && !form.ImageRazv2->isVisible();
  }

  perekhod::TForm1 form;
  std::vector<perekhod::BoxRequest> boxes;
  bool answerYes = false;
};

// The same window working in a fresh current folder.
class Form1FilesTest : public Form1Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory.isValid());
    previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(directory.path()));
  }
  // Leaving the folder comes first: the temporary directory is removed later, when the fixture's
  // members are destroyed.
  void TearDown() override { QDir::setCurrent(previous); }

  QTemporaryDir directory;
  QString previous;
};
