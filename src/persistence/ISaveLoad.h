#pragma once
// A save/load back-end: moves one document between the store and permanent storage. A load
// answers through the store's LoadData, with the document or with nothing.
#include <string>

#include "persistence/CollectionData.h"
#include "persistence/GameData.h"
#include "persistence/ISaveable.h"
#include "persistence/PlayerSettings.h"
#include "persistence/UnlockData.h"

namespace twinless {

// Selects the document kind of a load, since a virtual function cannot be a template.
template <class T>
struct DocumentKind {};

class ISaveLoad {
public:
    virtual ~ISaveLoad() = default;

    // Never passes a failure on: a back-end logs it.
    virtual void Save(const ISaveable* data) = 0;

    template <class T>
    void Load(const std::string& path) {
        LoadDocument(path, DocumentKind<T>{});
    }

protected:
    virtual void LoadDocument(const std::string& path, DocumentKind<GameData>) = 0;
    virtual void LoadDocument(const std::string& path, DocumentKind<PlayerSettings>) = 0;
    virtual void LoadDocument(const std::string& path, DocumentKind<CollectionData>) = 0;
    virtual void LoadDocument(const std::string& path, DocumentKind<UnlockData>) = 0;
};

}  // namespace twinless
