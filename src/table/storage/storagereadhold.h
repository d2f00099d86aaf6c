#pragma once

#include <memory>

class AbstractDataContainer;

// Holds the read lock of a storage that takes one for every read (Stream Edit) on this
// thread while it lives, so that a loop making millions of reads from every core takes it
// once; nothing for the other storages. The thread must not save or rename the storage
// meanwhile.
class StorageReadHold
{
public:
    explicit StorageReadHold(const AbstractDataContainer *store);
    ~StorageReadHold();
    StorageReadHold(StorageReadHold &&) noexcept;
    StorageReadHold &operator=(StorageReadHold &&) noexcept;

private:
    struct Held;
    std::unique_ptr<Held> held;
};
