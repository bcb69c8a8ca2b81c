// Anchors the backend libraries; each backend's own sources live in its folder.
