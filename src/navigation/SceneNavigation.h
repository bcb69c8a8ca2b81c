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

// The back-key manager hands each press to one listener only: the first, in its list's order,
// that says the press is its own (HandlesBack). Back is called on that one alone, so a listener
// whose action uncovers or opens something another listener answers never makes the same press
// act twice.
class IBackListener {
  public:
    virtual ~IBackListener() = default;
    virtual void Back() = 0;
    // Whether the press that has just come is this listener's to answer, judged before any
    // listener has acted on it.
    virtual bool HandlesBack() const = 0;
};

}  // namespace twinless
