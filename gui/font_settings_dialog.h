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
    void formCreate();

    void comboBoxChange();
    void styleBoxClick();
    void styleNameDblClick();
    void sizeBoxClick();
    void sizeNameChange();
    void sizeNameDblClick();
    void colorComboChange();
    void vbDatumClick();
    void vbCounterClick();
    void vbMaanClick();
    void vbYesterdayClick();
    void vbTodayClick();
    void vbTomorrowClick();
    void okButtonClick();

    const ExampleFont& Example(int target) const { return examples_.at(target); }

    QComboBox* ComboBox;
    QLineEdit* StyleName;
    PickList* StyleBox;
    QLineEdit* SizeName;
    PickList* SizeBox;
    ColorComboBox* ColorCombo;
    ClickLabel* VbDatum;
    ClickLabel* VbCounter;
    ClickLabel* VbMaan;
    ClickLabel* VbYesterday;
    ClickLabel* VbToday;
    ClickLabel* VbTomorrow;
    QPushButton* OKButton;
    QPushButton* CancelButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    QWidget* createFontFrame();
    QWidget* createExampleFrame();
    void connectHandlers();

    /// The selected target row, or -1 while "All" is selected.
    int singleTarget() const;
    /// Shows the style, size and colour of one target's example in the controls.
    void showTargetFont(int target);
    void selectTargetByLabel(int target);
    void setStyle(int target, int style);
    void setSize(int target, int size);
    void setColor(int target, std::int32_t color);
    /// Applies the change to the selected target, or to all six while "All" is selected.
    template <typename Change> void changeSelectedTargets(Change change);
    void drawExample(int target);
    void stackExamples();
    int sizeNameValue() const;

    Settings& settings_;
    std::array<ClickLabel*, DisplayTargetCount> labels_{};
    std::array<ExampleFont, DisplayTargetCount> examples_{};
    QWidget* exampleArea_ = nullptr;
};

/// Creates the dialog, shows it modally and destroys it.
void showFontDialog(Settings& settings, QWidget* parent = nullptr);

} // namespace fenra
