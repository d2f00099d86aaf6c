#include "fileops/mergeloadedsource.h"

#include "table/model/tablemodel.h"

// Out of line, where the table model is a complete type.
MergeLoadedSource::MergeLoadedSource() = default;
MergeLoadedSource::MergeLoadedSource(MergeLoadedSource &&) noexcept = default;
MergeLoadedSource &MergeLoadedSource::operator=(MergeLoadedSource &&) noexcept = default;
MergeLoadedSource::~MergeLoadedSource() = default;
