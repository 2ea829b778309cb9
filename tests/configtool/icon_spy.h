#pragma once

// While one lives, the application icon renders as an invalid bitmap at the
// given height, as a picture that fails to render would.
class FailedIconRendering
{
public:
    explicit FailedIconRendering(int height);
    ~FailedIconRendering();
    FailedIconRendering(const FailedIconRendering&) = delete;
    FailedIconRendering& operator=(const FailedIconRendering&) = delete;
};
