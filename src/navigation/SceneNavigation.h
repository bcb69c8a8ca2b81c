#pragma once
// The seams of scene changes and of the back key: whoever loads scenes implements
// ISceneCoordinator; whatever answers the back key itself implements IBackListener.
namespace twinless {

class ISceneCoordinator {
public:
    virtual ~ISceneCoordinator() = default;
    virtual void GoToMainMenu() = 0;
    virtual void GoToCollection() = 0;
    virtual void GoToGame() = 0;
    virtual void GoToCredits() = 0;
};

class IBackListener {
public:
    virtual ~IBackListener() = default;
    virtual void Back() = 0;
};

}  // namespace twinless
