/*
 * Checks what touching a tagged object costs an aircraft in hit points. The first test hands a
 * hand-made Collision straight to onCollisionEnter, so that only the tag rules are at work; the
 * second lets gravity drop the plane onto a ground collider, so that physics reports the contacts.
 * Both read the result from DamageManager.HP, where one contact takes 100.
 */
#include "ActorScene.h"

#include "actors/DamageManager.h"
#include "actors/FlightOnHit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

namespace {
class FlightOnHitTest : public ActorScene {
protected:
    // An aircraft with 250 hit points (it survives two default contacts).
    GameObject& aircraft(Vector3 at) {
        GameObject& plane = GameObject::create("plane");
        plane.transform().setPosition(at);
        plane.addComponent<BoxCollider>().setSize({2.f, 1.f, 2.f});
        plane.addComponent<Rigidbody>();
        plane.addComponent<DamageManager>().HP = 250;
        // Each call points onHit at the newest plane, so it must be used before the next aircraft
        // is made.
        onHit = &plane.addComponent<FlightOnHit>();
        return plane;
    }
    int hp(const GameObject& plane) const { return plane.getComponent<DamageManager>()->HP; }

    FlightOnHit* onHit = nullptr;
};
} // namespace

TEST_F(FlightOnHitTest, OnlyListedTagsHurtAndTheAirportNeverDoes) {
    struct Case { std::vector<std::string> hurting; std::string touched; int hpAfter; };
    const Case cases[] = {
        {{"Scene"}, "Scene", 150},
        {{"Scene"}, "Untagged", 250},
        {{"Scene"}, "Airport", 250},
        {{"Scene", "Airport"}, "Airport", 250},
        {{"Scene", "Rock"}, "Rock", 150},
    };
    for (const Case& c : cases) {
        // A fresh scene per case keeps the earlier plane and its lost hit points out of the count.
        engine.openEmptyScene();
        GameObject& plane = aircraft({});
        onHit->Tag = c.hurting;
        GameObject& other = GameObject::create("other");
        other.tag = c.touched;
        frames(1);
        Collision contact{};
        contact.gameObject = &other;
        onHit->onCollisionEnter(contact);
        EXPECT_EQ(hp(plane), c.hpAfter) << c.touched;
    }
}

TEST_F(FlightOnHitTest, EveryNewContactWithTheSceneryHurtsAgainAndNamesTheSceneryAsOwner) {
    GameObject& ground = GameObject::create("ground");
    ground.tag = "Scene";
    ground.addComponent<GroundCollider>().setPlane(0.f);
    GameObject& plane = aircraft({0.f, 3.f, 0.f});
    auto& deaths = plane.addComponent<DeathLog>();
    seconds(2.f);
    // The plane falls and then lies on the ground, yet two seconds cost only 250 - 100 = 150:
    // staying in contact does not hurt again.
    EXPECT_EQ(hp(plane), 150);

    // Lifting the plane off the ground ends the contact, so that the next landing counts as a new
    // one.
    plane.transform().setPosition({0.f, 3.f, 0.f});
    plane.getComponent<Rigidbody>()->setVelocity({});
    frames(1);
    seconds(2.f);
    EXPECT_EQ(hp(plane), 50);

    plane.transform().setPosition({0.f, 3.f, 0.f});
    plane.getComponent<Rigidbody>()->setVelocity({});
    seconds(2.f);
    // The third landing takes more than the 50 points left. One entry in the list means one death,
    // credited to the ground object.
    EXPECT_EQ(deaths.killers, std::vector<GameObject*>{&ground});
    EXPECT_FALSE(plane.activeSelf());
}
