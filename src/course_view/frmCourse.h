// The course map 練習コース: for each input mode, every stage and unit of its course in order,
// locked, open or learnt, each open unit's speed against the target, its accuracy and its recent
// presses, and the unit practised next. Stock widgets (a tree with columns per mode), so it scales
// and reads out as any list does.
#pragma once

#include <QDialog>

#include "records/records_store.h"

class QTabWidget;

namespace orvanta {

class frmCourse : public QDialog {
  Q_OBJECT
 public:
  // The courses as the records hold them (none: no game yet), the target speed in keys per
  // minute; the page of the input mode kanaInput shows first.
  frmCourse(RecordsStore* records, bool kanaInput, int target, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowFocus();

  QTabWidget* tabMode = nullptr;
};

// Shows the course map modally over parent.
void ShowCourseMap(RecordsStore* records, bool kanaInput, int target, QWidget* parent);

}  // namespace orvanta
