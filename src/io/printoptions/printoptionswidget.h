#pragma once

#include "core/printoptions.h"
#include "io/printoptions/printtableaccess.h"

#include <QMarginsF>
#include <QWidget>

#include <functional>
#include <map>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The form that sets up a print job. Every change goes to the printer it was given (and, for
// the table options, to the table's printer) at once, then settingsChangedSignal lets the owner
// refresh its preview. Mode Table shows all four groups, mode Chart only page setup and printer.
class PrintOptionsWidget : public QWidget
{
    Q_OBJECT

public:
    enum Mode { Table = 0, Chart = 1 };

    PrintOptionsWidget(int mode, QPrinter *printer, QWidget *parent = nullptr);

    // The table being printed with its printer's flags; not owned, must outlive the form.
    void setTableView(PrintTableAccess *table);
    void setExportMode(bool on);
    // The page the preview shows (1-based among the pages it shows), for "Current Page".
    void setCurrentPageSource(std::function<int()> source);

    void applyOptions(const PrintOptions &options);
    PrintOptions currentOptions() const;
    bool isPrintToFile() const;
    QString outputFilePath() const;
    int copies() const;
    bool collate() const;
    bool reverse() const;

    // The names the chart export window calls this form's operations by.
    int copyCount() const { return copies(); }
    bool isPrintToPdf() const { return isPrintToFile(); }
    PrintOptions printOptions() const { return currentOptions(); }
    void setPreferPdf(bool on) { setExportMode(on); }
    void setPrintOptions(const PrintOptions &options) { applyOptions(options); }

    static QString defaultPdfPath(const PrintTableAccess *table);
    void updateMarginRanges(const QMarginsF &minimum, const QMarginsF &maximum);
    void applyPageRange(const QString &text);

public Q_SLOTS:
    void onExternalSelectionChanged();
    void onPageSizeChanged(const QString &ignored = QString());
    void onOrientationChanged();
    void onMarginsChanged();
    void onPageUnitsChanged(const QString &ignored = QString());
    void onPrinterChanged(const QString &ignored = QString());
    void onOutputFileChanged();
    void onDuplexModeChanged();
    void onPageRangeChanged();
    void onBrowseClicked();

Q_SIGNALS:
    void settingsChangedSignal();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // settingsChangedSignal, except while applyOptions() sets the controls.
    void announceSettingsChanged();
    void setOptionControls(const PrintOptions &options);
    QWidget *createPageSetupGroup();
    QWidget *createPrinterGroup();
    QWidget *createPrintRangeGroup();
    QWidget *createCsvOptionsGroup();
    void connectControls();
    void onPrintAllToggled(bool checked);
    void onPageRangeToggled(bool checked);
    void onCurrentPageToggled(bool checked);
    void onFlagToggled(PrintTableAccess::Flag flag, bool checked);
    void setFlagOnPrinter(PrintTableAccess::Flag flag, bool on);
    double unitFactor(bool *known) const;

    static QString comboValue(const QComboBox *combo);
    static void selectComboValue(QComboBox *combo, const QString &value);

    const int mode;
    QPrinter *printer = nullptr;
    PrintTableAccess *table = nullptr;
    bool exportMode = false;
    bool applyingOptions = false;
    std::function<int()> currentPageSource;

    QComboBox *pageSizeCombo = nullptr;
    QPushButton *portraitButton = nullptr;
    QPushButton *landscapeButton = nullptr;
    QDoubleSpinBox *marginTop = nullptr;
    QDoubleSpinBox *marginLeft = nullptr;
    QDoubleSpinBox *marginRight = nullptr;
    QDoubleSpinBox *marginBottom = nullptr;
    QComboBox *unitsCombo = nullptr;

    QComboBox *printerCombo = nullptr;
    QLabel *locationLabel = nullptr;
    QLabel *typeLabel = nullptr;
    QLineEdit *outputFileEdit = nullptr;
    QPushButton *browseButton = nullptr;
    QSpinBox *copiesSpin = nullptr;
    QCheckBox *collateCheck = nullptr;
    QCheckBox *reverseCheck = nullptr;
    QComboBox *duplexCombo = nullptr;

    QRadioButton *printAllRadio = nullptr;
    QRadioButton *pageRangeRadio = nullptr;
    QLineEdit *pageRangeEdit = nullptr;
    QRadioButton *currentPageRadio = nullptr;
    QCheckBox *selectedRowsCheck = nullptr;
    QCheckBox *selectedColumnsCheck = nullptr;

    std::map<PrintTableAccess::Flag, QCheckBox *> flagChecks;
    QPushButton *rowWiseButton = nullptr;
    QPushButton *columnWiseButton = nullptr;
};
