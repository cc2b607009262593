/*
 * Builds a soldier from boxes and spheres and gives it an animator. Joints are empty objects
 * placed at the hips, torso and shoulders, with the meshes hung below them as children, so turning
 * a joint swings the whole limb. The build function gathers the joints, and animate then makes
 * looping clips that pose them by code. The returned Rig points to the model, the right hand for
 * attaching a weapon, and the animator whose flags choose the motion.
 */
#include "content/shooter/SoldierRig.h"

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <cmath>

using namespace engine;

namespace SoldierRig {

namespace {

constexpr Color skin = Color::rgb8(214, 170, 130);
constexpr Color boots = Color::rgb8(32, 28, 24);

MaterialPtr paint(const std::string& name, Color color) {
    auto made = std::make_shared<Material>();
    made->name = name;
    made->color = color;
    return made;
}

GameObject& part(GameObject& parent, const std::string& name, Vector3 at) {
    auto& object = GameObject::create(name, &parent.transform());
    object.transform().setLocalPosition(at);
    return object;
}

// The mesh goes on a child and not on the joint itself, so it can be offset from the pivot: a leg
// 0.88 long centred 0.44 below the hip turns about its top end.
void piece(GameObject& on, const MeshPtr& mesh, Vector3 at, const MaterialPtr& material) {
    auto& object = part(on, on.name + "Mesh", at);
    auto& renderer = object.addComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = material;
}

// The swinging joints a pose sets: shoulders and hips.
struct Joints {
    // Refs, because the clips hold on to them; apply tests each one and skips a joint that is
    // gone.
    Ref<Transform> armL, armR, legL, legR, torso;
};

struct Pose {
    float legSwing;   // degrees either way at the hips
    float armSwing;   // at the shoulders, opposite to the legs
    bool aiming;      // arms forward holding the weapon
    float lean;       // torso forward
};

// Phase counts cycles, so 0 and 1 give the same pose and a loop joins up. At phase 0.25 Walk sets
// the left leg to 28 degrees and the right to -28, the left arm to -22 and the right to 22 - 20 =
// 2. Both branches set all five joints, so no angle is left over from the previous state.
void apply(const Joints& j, const Pose& pose, float phase) {
    const float swing = std::sin(phase * 6.2831853f);
    if (j.legL) j.legL->setLocalRotation(Quaternion::euler(swing * pose.legSwing, 0.f, 0.f));
    if (j.legR) j.legR->setLocalRotation(Quaternion::euler(-swing * pose.legSwing, 0.f, 0.f));
    if (j.torso) j.torso->setLocalRotation(Quaternion::euler(pose.lean, 0.f, 0.f));
    if (pose.aiming) {
        if (j.armR) j.armR->setLocalRotation(Quaternion::euler(-85.f, 0.f, 0.f));
        if (j.armL) j.armL->setLocalRotation(Quaternion::euler(-75.f, 30.f, 0.f));
        // The arms hold still while aiming, so armSwing has no effect; legs and torso have already
        // been set.
        return;
    }
    if (j.armL) j.armL->setLocalRotation(Quaternion::euler(-swing * pose.armSwing, 0.f, 4.f));
    if (j.armR) j.armR->setLocalRotation(Quaternion::euler(swing * pose.armSwing - 20.f, 0.f, -4.f));
}

AnimationClipPtr clip(const std::string& name, float length, const Joints& joints, Pose pose) {
    auto made = std::make_shared<AnimationClip>();
    made->name = name;
    made->length = length;
    made->loop = true;
    // Copies the joints and the pose, so the clip does not depend on this call's arguments. Time
    // is divided by length, which therefore must not be zero.
    made->sample = [joints, pose, length](GameObject&, float time) { apply(joints, pose, time / length); };
    return made;
}

// Three flags drive five states. Idle reaches Run only through Walk, so Running without Walking
// does nothing, and Run goes back to Idle through Walk as well. Aiming from Run leads to AimWalk;
// when it ends, the soldier passes through Walk and runs again if Running is still set.
void animate(Animator& animator, const Joints& joints) {
    animator.addState("Idle", clip("Idle", 2.f, joints, {2.f, 3.f, false, 0.f}));
    animator.addState("Walk", clip("Walk", 0.9f, joints, {28.f, 22.f, false, 4.f}));
    animator.addState("Run", clip("Run", 0.55f, joints, {42.f, 34.f, false, 10.f}));
    animator.addState("Aim", clip("Aim", 2.f, joints, {1.f, 0.f, true, 0.f}));
    animator.addState("AimWalk", clip("AimWalk", 0.9f, joints, {26.f, 0.f, true, 3.f}));
    animator.defaultState = "Idle";
    animator.addTransition("Idle", "Walk", "Walking", true);
    animator.addTransition("Walk", "Idle", "Walking", false);
    animator.addTransition("Walk", "Run", "Running", true);
    animator.addTransition("Run", "Walk", "Running", false);
    animator.addTransition("Idle", "Aim", "Aiming", true);
    animator.addTransition("Aim", "Idle", "Aiming", false);
    animator.addTransition("Walk", "AimWalk", "Aiming", true);
    animator.addTransition("Run", "AimWalk", "Aiming", true);
    animator.addTransition("AimWalk", "Walk", "Aiming", false);
    animator.addTransition("Aim", "AimWalk", "Walking", true);
    animator.addTransition("AimWalk", "Aim", "Walking", false);
}

} // namespace

Rig build(GameObject& soldier, const Look& look) {
    // Meshes, skin and boots are the same for all soldiers and are shared. The uniform, vest and
    // helmet materials are made on each call because their colours come from the look.
    static const MeshPtr leg = Mesh::box({0.17f, 0.88f, 0.2f});
    static const MeshPtr boot = Mesh::box({0.19f, 0.12f, 0.3f});
    static const MeshPtr body = Mesh::box({0.46f, 0.56f, 0.26f});
    static const MeshPtr vest = Mesh::box({0.5f, 0.36f, 0.32f});
    static const MeshPtr head = Mesh::sphere(0.13f, 10);
    static const MeshPtr helmet = Mesh::sphere(0.155f, 10);
    static const MeshPtr arm = Mesh::box({0.13f, 0.62f, 0.14f});
    static const MeshPtr pack = Mesh::box({0.34f, 0.4f, 0.16f});
    const MaterialPtr uniform = paint("uniform", look.uniform);
    const MaterialPtr vestLook = paint("vest", look.vest);
    const MaterialPtr helmetLook = paint("helmet", look.helmet);
    static const MaterialPtr skinLook = paint("skin", skin);
    static const MaterialPtr bootLook = paint("boots", boots);

    Rig rig;
    GameObject& model = part(soldier, "Model", {});
    rig.model = &model;
    Joints joints;
    for (float side : {-1.f, 1.f}) {
        // The hip height matches the leg and boot: the boot's centre is at 0.92 - 0.86 = 0.06 and
        // it is 0.12 high, so the sole rests at the model's zero height.
        GameObject& hip = part(model, side < 0.f ? "LegL" : "LegR", {0.12f * side, 0.92f, 0.f});
        piece(hip, leg, {0.f, -0.44f, 0.f}, uniform);
        piece(hip, boot, {0.f, -0.86f, 0.05f}, bootLook);
        (side < 0.f ? joints.legL : joints.legR) = &hip.transform();
    }
    GameObject& torso = part(model, "Torso", {0.f, 0.92f, 0.f});
    joints.torso = &torso.transform();
    piece(torso, body, {0.f, 0.3f, 0.f}, uniform);
    piece(torso, vest, {0.f, 0.36f, 0.f}, vestLook);
    piece(torso, pack, {0.f, 0.34f, -0.22f}, vestLook);
    piece(torso, head, {0.f, 0.72f, 0.02f}, skinLook);
    piece(torso, helmet, {0.f, 0.77f, 0.f}, helmetLook);
    for (float side : {-1.f, 1.f}) {
        // Shoulders hang from the torso, so the arms and the weapon follow when it leans.
        GameObject& shoulder = part(torso, side < 0.f ? "ArmL" : "ArmR", {0.3f * side, 0.54f, 0.f});
        piece(shoulder, arm, {0.f, -0.3f, 0.f}, uniform);
        (side < 0.f ? joints.armL : joints.armR) = &shoulder.transform();
        // Only the right arm gets a hand, close to the arm's lower end, so whatever is attached
        // there moves with the aim.
        if (side > 0.f) rig.hand = &part(shoulder, "Hand", {0.f, -0.6f, 0.08f});
    }
    rig.animator = &model.addComponent<Animator>();
    // Has to come after every joint is filled in, since the clips copy the set as it stands.
    animate(*rig.animator, joints);
    return rig;
}

} // namespace SoldierRig
