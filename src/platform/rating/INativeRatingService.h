#pragma once

namespace vg {

/// The store's own review dialog. Whether it really appears is the store's decision.
class INativeRatingService {
public:
    virtual ~INativeRatingService() = default;
    virtual void RequestReview() = 0;
};

} // namespace vg
