/*
 * Keeps a copy of the settings and a context word, and declares the signals by which edits of file
 * parameters leave the page. The inline setters only store their value and emit nothing, so
 * pushing state in causes no echo.
 */
#pragma once

#include "core/context.h"
#include "core/fileparams.h"
#include "core/settingenums.h"
#include "settings/settings.h"

#include <QWidget>

// The utilities panel's page that shows and edits the active table's file parameters.
class FilePropertiesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FilePropertiesWidget(QWidget *parent = nullptr);

    // Stored by value: later changes to the caller's object do not reach the page until this is
    // called again.
    void setSettings(const Settings &newSettings) { settings = newSettings; }
    void setContext(Context word) { context = word; }
    Context contextWord() const { return context; }

Q_SIGNALS:
    void renameFileCommandSignal(QString name);
    void moveFileSignal();
    void fileHandlingModeChangedSignal(FileHandlingModeType mode);
    void numberFormatChangedSignal(NumberFormatType format);
    void dateOrderingChangedSignal(DateOrderingType ordering);
    void numHeaderRowsChangedSignal(int count);
    void numHeaderColsChangedSignal(int count);
    void headerRowsFrozenChangedSignal(bool on);
    void headerColsFrozenChangedSignal(bool on);
    void headerRowsHighlightedChangedSignal(bool on);
    void headerColsHighlightedChangedSignal(bool on);
    void autoFitRowsSignal(bool on);
    void autoFitColsSignal(bool on);
    void minRowSizeSignal(int size);
    void minColSizeSignal(int size);
    void maxRowSizeSignal(int size);
    void maxColSizeSignal(int size);
    void firstRowIndexSignal(int index);
    void firstColIndexSignal(int index);
    void delimiterSaveChangedSignal(QString delimiter);
    void encodingSavedChangedSignal(EncodingType encoding);
    void lineEndingSaveChangedSignal(LineEndingType lineEnding);
    void parsingStandardSaveChangedSignal(ParsingStandard standard);
    void writeBomSaveChangedSignal(bool on);
    // Carries delimiter, encoding and parsing standard together, so that one reload can apply all
    // three.
    void reloadFileSignal(QString delimiter, EncodingType encoding, ParsingStandard standard);
    void saveFileSignal();

private:
    Settings settings;
    // Zero, with no bit set, until setContext is called.
    Context context = 0;
};
