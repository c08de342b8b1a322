#pragma once
#include <QLineEdit>
#include <QWidget>
#include <vector>

#include "platform/button.h"
#include "platform/checkbox.h"
#include "platform/edit.h"
#include "platform/radiogroup.h"
#include "platform/timer.h"

namespace platform::qt {

// The box of a labelled edit field. Text the user types goes straight into
// the neutral field; leaving the field for another control of the window runs
// its exit event. When that fails the field keeps the focus and the error is
// shown.
class FieldEdit : public QLineEdit {
 public:
  FieldEdit(Edit& edit, QWidget* parent);

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  Edit& edit_;
};

// Each builder places the widgets of one neutral control at its bounds on
// `parent`, wires both directions of change, and returns the widgets that
// take the keyboard focus, in tab order.
std::vector<QWidget*> buildEdit(Edit& edit, QWidget* parent);
std::vector<QWidget*> buildCheckBox(CheckBox& box, QWidget* parent);
std::vector<QWidget*> buildRadioGroup(RadioGroup& group, QWidget* parent);
std::vector<QWidget*> buildButton(Button& button, QWidget* parent);
// A timer shows nothing: it only ticks while its neutral control is enabled.
void buildTimer(Timer& timer, QWidget* parent);

}  // namespace platform::qt
