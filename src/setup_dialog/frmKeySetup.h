#pragma once

class QWidget;

namespace orvanta {

// Shows the settings dialog modally over parent; returns when it is closed.
void ShowKeySetupDialog(QWidget* parent);

}  // namespace orvanta
