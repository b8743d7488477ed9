/*
 * Gives widgets a chosen accessible role, or a child list cut down to what is shown, through Qt's
 * accessibility factory. The public functions store each choice as a dynamic property on the
 * widget; Factory reads the properties when Qt asks for an interface and builds the matching
 * class. Renew makes a choice take effect on a widget that Qt already holds an interface for.
 */
#include "ui/accessible_tree.h"

#include <QAccessibleWidget>
#include <QMetaObject>
#include <QWidget>
#include <vector>

namespace orvanta {
namespace {

constexpr char kRole[] = "orvantaAccessibleRole";
constexpr char kShownChildrenOnly[] = "orvantaShownChildrenOnly";
constexpr char kLeftOut[] = "orvantaLeftOutOfAccessibleTree";

const QString kPress = QAccessibleActionInterface::pressAction();

bool Pressable(QWidget* w, QAccessible::Role role) {
  // The method is looked up by signature in the meta-object, so click() must be a slot or
  // invokable; a plain C++ method is not found.
  return (role == QAccessible::Button || role == QAccessible::Link) &&
         w->metaObject()->indexOfMethod("click()") >= 0;
}

// A control with a role of our choosing; buttons and links with a click() can be pressed.
class RoleInterface : public QAccessibleWidget {
 public:
  RoleInterface(QWidget* w, QAccessible::Role role)
      : QAccessibleWidget(w, role), m_Pressable(Pressable(w, role)) {}

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    // Read at each call, so the press action comes and goes as the control is enabled and
    // disabled.
    if (m_Pressable && widget()->isEnabled()) names.prepend(kPress);
    return names;
  }

  void doAction(const QString& action) override {
    // Enabled is checked again here, as the control may have been disabled since its actions were
    // listed.
    if (action == kPress && m_Pressable && widget()->isEnabled()) {
      QMetaObject::invokeMethod(widget(), "click");
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  bool m_Pressable;
};

// A window that lists the children a player can see.
class ShownChildrenInterface : public QAccessibleWidget {
 public:
  explicit ShownChildrenInterface(QWidget* w)
      : QAccessibleWidget(w, w->isWindow() ? QAccessible::Window : QAccessible::Client) {}

  // The list is rebuilt on every call, so count, child and index agree with each other only while
  // the children stay as they are.
  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> children = Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(children[static_cast<size_t>(index)]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    const std::vector<QWidget*> children = Children();
    for (size_t i = 0; i < children.size(); ++i) {
      // Compares the widgets behind the interfaces, so any interface of the same widget matches.
      if (children[i] == child->object()) return static_cast<int>(i);
    }
    return -1;
  }

 private:
  std::vector<QWidget*> Children() const {
    std::vector<QWidget*> shown;
    for (QObject* o : widget()->children()) {
      if (!o->isWidgetType()) continue;
      auto* w = static_cast<QWidget*>(o);
      // isHidden tells of a child hidden itself, so the children still count while the window is
      // not yet on screen, where isVisible would drop them all.
      if (w->isWindow() || w->isHidden() || w->property(kLeftOut).toBool()) continue;
      shown.push_back(w);
    }
    return shown;
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(object);
  // Tested before the role, so a widget with both properties gets the child list and its stored
  // role is not used.
  if (w->property(kShownChildrenOnly).toBool()) return new ShownChildrenInterface(w);
  const QVariant role = w->property(kRole);
  if (role.isValid()) return new RoleInterface(w, static_cast<QAccessible::Role>(role.toInt()));
  // Null leaves the widget to Qt's other factories.
  return nullptr;
}

// Installs the factory once, and drops an account Qt already holds of w that does not fit
// (made before the property was set), so that the next query asks the factory.
template <typename Fits>
void Renew(QWidget* w, Fits fits) {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
  // When Qt holds nothing yet, this query already builds the interface through the factory, and it
  // then fits.
  QAccessibleInterface* held = QAccessible::queryAccessibleInterface(w);
  if (held != nullptr && !fits(held)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(held));
  }
}

}  // namespace

void SetAccessibleRole(QWidget* control, QAccessible::Role role) {
  // The property must be set before Renew, whose query may call the factory at once.
  control->setProperty(kRole, static_cast<int>(role));
  Renew(control, [role](QAccessibleInterface* held) {
    // Comparing the role too lets a second call with another role replace the first interface.
    return dynamic_cast<RoleInterface*>(held) != nullptr && held->role() == role;
  });
}

void ListShownChildrenOnly(QWidget* window) {
  window->setProperty(kShownChildrenOnly, true);
  Renew(window, [](QAccessibleInterface* held) {
    return dynamic_cast<ShownChildrenInterface*>(held) != nullptr;
  });
}

// No renewal is needed, because Children reads this property each time; it has an effect only
// under a parent that lists its shown children.
void LeaveOutOfAccessibleTree(QWidget* control) { control->setProperty(kLeftOut, true); }

}  // namespace orvanta
