#pragma once
#include "engine/Vector.h"

// Every number that decides how play feels, in world units (metres), seconds and Box2D's
// friction and restitution. The play area is 6 x 10: x in [-3, 3], y in [-5, 5].
namespace huefall::PlayFeel {

// ---- World ----
inline constexpr float kWorldHalfWidth = 3.0f;
inline constexpr float kWorldHalfHeight = 5.0f;
inline constexpr float kSideWallThickness = 0.2f;
inline constexpr float kSideWallHeight = 14.0f;
// Balls that fall out of the play area meet this zone.
inline constexpr float kDisableZoneY = -6.5f;
inline constexpr engine::Vector2 kDisableZoneSize{12.0f, 1.0f};

// ---- Balls ----
inline constexpr float kBallRadius = 0.15f;
inline constexpr float kBallGravityScale = 1.0f;
inline constexpr float kBallMass = 1.0f;
inline constexpr float kBallFriction = 0.1f;
inline constexpr float kBallBounciness = 0.15f;
inline constexpr float kBallLinearDrag = 0.05f;
// A plain ball that touches a gear in the fourth episode shrinks: local scale and the local
// radius of its circle (0.1 in the world, two thirds of a ball).
inline constexpr float kSmallBallScale = 0.04f;
inline constexpr float kSmallBallRadius = 2.5f;
// The fastest a ball is ever sent, in metres per second: an entry pipe gives its exit ball half its
// own velocity and a gear turns at up to 300 degrees a second, both well under this. Lines and bars
// must hold balls at this speed.
inline constexpr float kFastestBallSpeed = 25.0f;

// ---- Drawn lines ----
inline constexpr float kLineWidth = 0.08f;
inline constexpr float kLineEdgeRadius = 0.04f;  // half the drawn width: balls roll on what is seen
inline constexpr float kLineFriction = 0.1f;
inline constexpr float kLineBounciness = 0.0f;
// A refused stroke (into an obstacle, or before drawing is on) blinks where it was, then fades.
inline constexpr float kRefusedStrokeFlashSeconds = 0.36f;
inline constexpr int kRefusedStrokeFlashes = 3;
inline constexpr float kRefusedStrokeDimmedAlpha = 0.25f;
inline constexpr float kRefusedStrokeFadeSeconds = 0.6f;
// The countdown on the play area until drawing is on jumps to this scale at a refused stroke.
inline constexpr float kStartCountdownJumpScale = 1.4f;
inline constexpr float kStartCountdownJumpSeconds = 0.3f;

// ---- Buckets (before the 1.5x of the first five levels) ----
inline constexpr float kBucketInnerWidth = 1.2f;
inline constexpr float kBucketHeight = 1.0f;
inline constexpr float kBucketWallThickness = 0.08f;
inline constexpr float kBucketFriction = 0.3f;
inline constexpr float kBucketCounterLift = 0.3f;  // above the rim
inline constexpr float kBucketBubbleLift = 0.9f;
inline constexpr float kBucketPictureAlpha = 0.45f;
// The counting trigger's top lies this far below the rim, so a ball reaches it only once its
// centre is below the rim: a ball that skims the rim and rolls on is not counted.
inline constexpr float kBucketCountDepth = kBallRadius;

// ---- Filters, gears, pipes, bars ----
inline constexpr engine::Vector2 kFilterSize{1.0f, 0.25f};
inline constexpr float kGearRadius = 0.35f;
inline constexpr float kGearSenseMargin = 0.05f;  // the trigger around the gear that colours balls
inline constexpr engine::Vector2 kSpawnPipeSize{0.5f, 0.7f};
inline constexpr engine::Vector2 kHalfSpawnPipeSize{0.5f, 0.4f};
inline constexpr engine::Vector2 kExitPipeSize{0.5f, 0.7f};
inline constexpr engine::Vector2 kEntryPipeSize{0.6f, 0.6f};
inline constexpr engine::Vector2 kMovingBarSize{1.4f, 0.15f};
inline constexpr float kMovingBarFriction = 0.2f;

// ---- Static bars of the level frame ----
inline constexpr float kBarThickness = 0.15f;
inline constexpr float kBarArm = 0.75f;    // from the centre to an arm's end
inline constexpr float kBarGap = 0.35f;    // the opening of the open pieces
inline constexpr engine::Vector2 kBlockSize{1.0f, 1.0f};
inline constexpr float kBarFriction = 0.2f;

// ---- Boosters ----
inline constexpr float kTimeCapsuleSeconds = 30.0f;  // a taken capsule starts the level with 210 s
inline constexpr float kDoubleTargetSeconds = 10.0f;
inline constexpr int kDoubleTargetMultiplier = 2;
// A taken shield saves a level whose countdown runs out once, with this much time more.
inline constexpr float kShieldSavedSeconds = 15.0f;
// A hint shows a ghost of one stroke of the level's solution this long, drawn wider and paler
// than a line so it reads as a suggestion; a second hint waits until it is gone.
inline constexpr float kHintSeconds = 4.0f;
inline constexpr float kHintStrokeWidth = 0.14f;
inline constexpr float kHintStrokeAlpha = 0.6f;

}  // namespace huefall::PlayFeel
