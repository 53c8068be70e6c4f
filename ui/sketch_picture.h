#pragma once
// A picture of the window: a transparent widget that paints one sketch in black,
// 1 px lines, and reports a press of the left, right or middle mouse button.
// Without a press handler the press goes on to the window, like a label's.

#include <QWidget>
#include <functional>

namespace perekhod {

struct Sketch;

class SketchPicture : public QWidget {
 public:
  explicit SketchPicture(QWidget* parent);

  void setSketch(const Sketch* sketch);
  void setMouseDown(std::function<void()> handler);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const Sketch* sketch_ = nullptr;
  std::function<void()> mouseDown_;
};

}  // namespace perekhod
