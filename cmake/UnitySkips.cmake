# Library sources left out of their library's unity batches (ZBRX_UNITY_BUILD), each because a
# file-local name in it is defined by another file of the same library as well (named beside
# it). They compile on their own, so that both files keep their own definition.
set(ZBRX_UNITY_SKIPS
    # checkInterval
    analysis/pivottablewidgetworker.cpp
    analysis/statisticswidgetworker.cpp
    # resultRows, templateNames, translatedName
    analysis/statisticswidget.cpp
    # filePathOf
    mainwindow/slots/mainwindow_slots_files.cpp
    mainwindow/window/mainwindow_panemoves.cpp
    # focusedTextEditor
    mainwindow/slots/mainwindow_slots_panes.cpp
    mainwindow/slots/mainwindow_toggles.cpp
    # isLine
    mainwindow/prompts/mainwindow_prompts_savedfilters.cpp
    # modelOf
    mainwindow/prompts/mainwindow_prompts_lookup.cpp
    # snapshotSuffix
    recovery/recoverypaths.cpp
    # sortedContains
    table/document/tabledata_find.cpp
    # containsIndex
    table/model/tablemodel_writes.cpp
    # Table, pieceSize, report
    table/storage/editabledatacontainer_recovery.cpp
    # blocksPerSide
    table/storage/celloverlay_recovery.cpp
    # changedSourceText, mebibyte
    table/storage/streameditdatacontainer.cpp
    table/storage/readonlydatacontainer.cpp
    # cellsPerReport, redoSteps, undoSteps
    table/undo/splitjoincellscommand.cpp
    # columnTextMargin, rowTextMargin
    table/view/tableview_editfit.cpp
    # globalRect
    table/view/autosuggestcompleter.cpp
    # isVertical
    table/view/tableview_select.cpp)
