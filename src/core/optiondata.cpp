/*
 * Builds options from three texts and registers the record and its vector with Qt's meta-type
 * system during static initialization.
 */
#include "core/optiondata.h"

namespace {

const int optionDataMetaTypeId = registerOptionDataMetaTypes();

} // namespace

OptionData::OptionData(const QString &text, const QString &detail, const QString &response)
    : text(text)
    , detail(detail)
    , response(response)
{ }

int registerOptionDataMetaTypes()
{
    // One static guards both registrations; the id kept is the vector's.
    static const int id = [] {
        qRegisterMetaType<OptionData>("OptionData");
        return qRegisterMetaType<std::vector<OptionData>>("std::vector<OptionData>");
    }();
    return id;
}
