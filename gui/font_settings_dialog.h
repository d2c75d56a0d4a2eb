// The Font settings dialog: style, size and colour of each line and list of the main window, with
// a live example line for each.
#pragma once

#include "data/settings.h"
#include "widgets/dialog.h"

#include <array>
#include <cstdint>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace fenra {

class ClickLabel;
class ColorComboBox;
class PickList;

/// The working font of one example line: what OK writes into the settings.
struct ExampleFont {
    std::string name;
    std::uint8_t style = 0;
    int size = 0;
    std::int32_t color = 0;
};

class FontSettingsDialog final : public Dialog {
    Q_OBJECT
public:
    /// Edits the four font arrays of `settings` in place.
    explicit FontSettingsDialog(Settings& settings, QWidget* parent = nullptr);

    /// Corrects empty names and zero sizes in the settings, fills the lists and shows the
    /// examples in the fonts of the settings.
    void loadSettings();

    /// The working font of one target's example line.
    const ExampleFont& exampleFont(int target) const { return m_exampleFonts.at(target); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    QWidget* createFontFrame();
    QWidget* createExampleFrame();
    void connectControls();

    void showChosenTarget();
    void applyPickedStyle();
    void applyStyleToTarget();
    void applyPickedSize();
    void applyTypedSize();
    void applyPickedColor();
    void storeSettings();

    /// The selected target row, or -1 while "All" is selected.
    int singleTarget() const;
    /// Shows the style, size and colour of one target's example in the controls.
    void showTargetFont(int target);
    void chooseTarget(int target);
    void setStyle(int target, int style);
    void setSize(int target, int size);
    void setColor(int target, std::int32_t color);
    /// Applies the change to the selected target, or to all six while "All" is selected.
    template <typename Change> void changeSelectedTargets(Change change);
    void drawExample(int target);
    void stackExamples();
    int typedSize() const;

    Settings& m_settings;
    std::array<ExampleFont, DisplayTargetCount> m_exampleFonts{};

    QComboBox* m_targetBox;
    QLineEdit* m_styleField;
    PickList* m_styleList;
    QLineEdit* m_sizeField;
    PickList* m_sizeList;
    ColorComboBox* m_colorBox;
    QWidget* m_exampleArea;
    std::array<ClickLabel*, DisplayTargetCount> m_exampleLabels{};
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

/// Creates the dialog, shows it modally and destroys it.
void showFontDialog(Settings& settings, QWidget* parent = nullptr);

} // namespace fenra
