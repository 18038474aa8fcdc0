import QtQuick
import QtQuick3D

// The light, the camera and the ground. SceneMirror fills it with the components at the end.
View3D {
    id: stage

    property bool transparent: false
    property alias projection: eye.projection
    property alias eyePosition: eye.position
    property alias eyeRotation: eye.rotation
    property alias groundVisible: ground.visible
    property alias groundPosition: ground.position
    property alias castShadows: castShadows.textureData
    property alias groundShadow: groundShadow.textureData
    // The corner (x, z) of the square that the shadow maps cover, one over its side, and the ground's height.
    property vector4d shadowArea
    property vector3d toSun
    readonly property Node content: content

    anchors.fill: parent
    visible: false
    camera: eye
    environment: SceneEnvironment {
        backgroundMode: stage.transparent ? SceneEnvironment.Transparent : SceneEnvironment.Color
        clearColor: "#e2ded6"
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
        tonemapMode: SceneEnvironment.TonemapModeNone
        lightProbe: Texture { source: "sky.ktx" }
    }

    Node {
        id: content

        CustomCamera { id: eye }

        Texture {
            id: castShadows
            tilingModeHorizontal: Texture.ClampToEdge
            tilingModeVertical: Texture.ClampToEdge
        }

        Texture {
            id: groundShadow
            tilingModeHorizontal: Texture.ClampToEdge
            tilingModeVertical: Texture.ClampToEdge
        }

        Model {
            id: ground
            source: "#Rectangle"
            eulerRotation.x: -90
            scale: Qt.vector3d(0.08, 0.08, 1)
            // Sorts it behind everything else that is blended.
            depthBias: 1000
            materials: CustomMaterial {
                property TextureInput shadow: TextureInput { texture: groundShadow }
                property vector4d shadowArea: stage.shadowArea
                property real floorOpacity: stage.transparent ? 0 : 1

                shadingMode: CustomMaterial.Unshaded
                vertexShader: "Unlit.vert"
                fragmentShader: "Ground.frag"
                sourceBlend: CustomMaterial.One
                destinationBlend: CustomMaterial.OneMinusSrcAlpha
            }
        }
    }

    // One shader serves every lit surface, so that a new product never has to wait for the compiler.
    readonly property Component litMaterial: CustomMaterial {
        property vector4d tint
        property vector4d finish
        property TextureInput albedoMap: TextureInput {}
        property TextureInput normalMap: TextureInput {}
        property TextureInput occlusionMap: TextureInput {}
        property vector4d albedoTiling
        property vector4d normalTiling
        property vector4d occlusionTiling
        property bool linearAlbedo
        property bool blended
        property TextureInput shadows: TextureInput { texture: castShadows }
        property vector4d shadowArea: stage.shadowArea
        property vector3d toSun: stage.toSun

        fragmentShader: "Lit.frag"
        sourceBlend: blended ? CustomMaterial.One : CustomMaterial.NoBlend
        destinationBlend: blended ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
    }

    readonly property Component unlitMaterial: CustomMaterial {
        property vector4d tint
        property TextureInput albedoMap: TextureInput {}
        property vector4d albedoTiling

        shadingMode: CustomMaterial.Unshaded
        vertexShader: "Unlit.vert"
        fragmentShader: "Unlit.frag"
        sourceBlend: CustomMaterial.One
        destinationBlend: CustomMaterial.OneMinusSrcAlpha
    }

    // The measuring grid, with the inscriptions kept clear of it.
    readonly property Component gridMaterial: CustomMaterial {
        property vector4d tint
        property vector4d cell
        property vector4d area
        property TextureInput coverage: TextureInput {}
        property TextureInput holes: TextureInput {}

        shadingMode: CustomMaterial.Unshaded
        vertexShader: "Grid.vert"
        fragmentShader: "Grid.frag"
        sourceBlend: CustomMaterial.One
        destinationBlend: CustomMaterial.OneMinusSrcAlpha
    }

    readonly property Component modelNode: Node {
        readonly property Model model: inner

        Model { id: inner }
    }

    readonly property Component textureNode: Texture {
        property bool repeats

        mipFilter: generateMipmaps ? Texture.Linear : Texture.None
        tilingModeHorizontal: repeats ? Texture.Repeat : Texture.ClampToEdge
        tilingModeVertical: tilingModeHorizontal
    }
}
