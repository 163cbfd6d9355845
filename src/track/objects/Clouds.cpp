/*
 * Clouds are spread evenly in depth and swung by random angles around the forward axis, all in one
 * pass at creation. Nothing here moves or removes them later.
 */
#include "track/objects/Clouds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<Clouds>("Clouds")
        .Field("skyLength", &Clouds::skyLength)
        .Field("cloudDistance", &Clouds::cloudDistance)
        .Field("numberOfClouds", &Clouds::numberOfClouds)
        .Field("cloudSize", &Clouds::cloudSize)
        .Field("cloudPrefab", &Clouds::cloudPrefab);
    return true;
}();

}  // namespace

void Clouds::Awake() {
    // The count check also keeps the division below from meeting zero.
    if (cloudPrefab == nullptr || numberOfClouds <= 0) return;
    for (int i = 0; i < numberOfClouds; ++i) {
        // By default the depths run 0, 170, 340 and so on up to 1530; the full 1700 is not
        // reached.
        const float a = skyLength * static_cast<float>(i) / static_cast<float>(numberOfClouds);
        const Quaternion tilt = Quaternion::AngleAxis(Random::Range(-45.0f, 45.0f), Vector3::forward());
        GameObject* cloud = Object::Instantiate(cloudPrefab);
        cloud->SetActive(true);
        // Turning about the forward axis keeps the depth and the 200-unit distance from that axis,
        // and changes only the side and height.
        cloud->transform()->SetPosition(tilt * Vector3(0.0f, cloudDistance, a));
        cloud->transform()->SetLocalScale(Vector3(cloudSize, cloudSize, cloudSize));
    }
}
