/*
 * Wraps a Stream Edit storage's own ReadHold in a heap object, so the header needs only a forward
 * declaration and the lock goes with the owning pointer.
 */
#include "table/storage/storagereadhold.h"

#include "table/storage/streameditdatacontainer.h"

struct StorageReadHold::Held
{
    explicit Held(const StreamEditDataContainer &stream)
        : hold(stream)
    { }
    StreamEditDataContainer::ReadHold hold;
};

StorageReadHold::StorageReadHold(const AbstractDataContainer *store)
{
    // A null store, or one of another type, fails the cast and leaves held empty: nothing is
    // locked.
    if (const auto *stream = dynamic_cast<const StreamEditDataContainer *>(store))
        held = std::make_unique<Held>(*stream);
}

// Defaulted here because unique_ptr can delete Held only where its definition is complete.
StorageReadHold::~StorageReadHold() = default;
StorageReadHold::StorageReadHold(StorageReadHold &&) noexcept = default;
StorageReadHold &StorageReadHold::operator=(StorageReadHold &&) noexcept = default;
